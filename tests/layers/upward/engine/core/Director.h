// The frame loop, which may see the nodes below it.
#pragma once

#include "engine/scene/Node.h"
