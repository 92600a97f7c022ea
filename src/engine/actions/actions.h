#pragma once

/// Everything needed to build actions: `node->runAction(sequence(scaleTo(0.05f, 1.2f), call([] {})))`.
#include "engine/actions/action.h"
#include "engine/actions/composite.h"
#include "engine/actions/ease.h"
#include "engine/actions/instant.h"
#include "engine/actions/interval.h"
#include "engine/actions/path.h"
