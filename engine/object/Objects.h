// engine/object: objects, scene objects, components, transforms, rectangle transforms and handles.
#pragma once

#include "engine/object/CloneMap.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/object/Object.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
