// ENGINE_FOR_EACH(m, c, a, b, ...) expands to m(c, a) m(c, b) ...: one step for each argument
// after c, in order. The steps unroll by rescanning rather than by a numbered ladder, so a list
// has no small limit (some 340 items): a record's saved fields and a view's widgets can be long.
#pragma once

#define ENGINE_FOR_EACH(m, c, ...) __VA_OPT__(ENGINE_FOR_EACH_RESCAN(ENGINE_FOR_EACH_STEP(m, c, __VA_ARGS__)))

#define ENGINE_FOR_EACH_STEP(m, c, x, ...) \
    m(c, x) __VA_OPT__(ENGINE_FOR_EACH_AGAIN ENGINE_FOR_EACH_PARENS(m, c, __VA_ARGS__))
// The next step is named only on the following scan, so the preprocessor does not refuse it as
// a macro already being expanded.
#define ENGINE_FOR_EACH_PARENS ()
#define ENGINE_FOR_EACH_AGAIN() ENGINE_FOR_EACH_STEP

// Some 340 nested scans, each of which takes one more step.
#define ENGINE_FOR_EACH_RESCAN(...) \
    ENGINE_FOR_EACH_RESCAN3(        \
        ENGINE_FOR_EACH_RESCAN3(ENGINE_FOR_EACH_RESCAN3(ENGINE_FOR_EACH_RESCAN3(__VA_ARGS__))))
#define ENGINE_FOR_EACH_RESCAN3(...) \
    ENGINE_FOR_EACH_RESCAN2(         \
        ENGINE_FOR_EACH_RESCAN2(ENGINE_FOR_EACH_RESCAN2(ENGINE_FOR_EACH_RESCAN2(__VA_ARGS__))))
#define ENGINE_FOR_EACH_RESCAN2(...) \
    ENGINE_FOR_EACH_RESCAN1(         \
        ENGINE_FOR_EACH_RESCAN1(ENGINE_FOR_EACH_RESCAN1(ENGINE_FOR_EACH_RESCAN1(__VA_ARGS__))))
#define ENGINE_FOR_EACH_RESCAN1(...) \
    ENGINE_FOR_EACH_RESCAN0(         \
        ENGINE_FOR_EACH_RESCAN0(ENGINE_FOR_EACH_RESCAN0(ENGINE_FOR_EACH_RESCAN0(__VA_ARGS__))))
#define ENGINE_FOR_EACH_RESCAN0(...) __VA_ARGS__
