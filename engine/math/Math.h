// engine/math: vectors, quaternions, matrices, rectangles, colours and scalar helpers.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
