// A battle file that names a front-end screen: the layer check must refuse it.
#pragma once

#include "game/frontend/Screen.h"
#include "game/shell/FrontEndUi.h"
