// A front-end screen that keeps to the base.
#pragma once

#include "game/shell/FrontEndUi.h"
