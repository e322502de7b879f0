// A node's header that reaches up to the frame loop: the layer check must refuse it.
#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Director.h"
