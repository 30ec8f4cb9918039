// Int vectors, rectangles, boxes and ranges called from scripts with values at the ends of the
// int range: results wrap around in two's complement as the engine's int type does.

#include "BindingFixture.h"

namespace {

// Evaluates script expressions on the bound integer types and compares the text of each result
// with its expected text. The fixture's constructor defines short names for the classes and for
// both ends of the int range, which the rows below rely on.
class IntMathBinding : public bindings_testing::BindingFixture {
protected:
    IntMathBinding() {
        env.Eval("var V2I = native.engine.Vector2Int, V3I = native.engine.Vector3Int,"
                 "RI = native.engine.RectInt, BI = native.engine.BoundsInt, RG = native.engine.RangeInt;"
                 "var MAX = 2147483647, MIN = -2147483648;",
                 "setup");
    }
};

TEST_F(IntMathBinding, ResultsPastTheIntRangeWrapAround) {
    // MAX squared is 1 modulo 2^32, so MAX and 2 give 1 + 4 = 5. Two squares of 46341 add up to
    // 4294976562, which wraps to 9266. Distance wraps the difference but not the squares: MIN - 1
    // becomes MAX, which rounds to 2147483648 as a float.
    ExpectTexts({
        {"String(new V2I(MAX, 2).sqrMagnitude)", "5"},
        {"String(new V3I(MIN, MIN, 1).sqrMagnitude)", "1"},
        {"new V2I(46341, 46341).magnitude === Math.fround(Math.sqrt(9266))", "true"},
        {"String(V2I.Distance(new V2I(MIN, 0), new V2I(1, 0)))", "2147483648"},
        {"String(V3I.Distance(new V3I(0, MAX, 0), new V3I(0, -1, 0)))", "2147483648"},
        {"var s = V2I.Scale(new V2I(65536, MAX), new V2I(65536, 3)); s.x + ',' + s.y", "0,2147483645"},
        {"var m = new V2I(MIN, 5); m.Scale(new V2I(-1, 2)); m.x + ',' + m.y", "-2147483648,10"},
        {"var t = V3I.Scale(new V3I(65536, 1, MIN), new V3I(65536, 1, 2)); [t.x, t.y, t.z].join()", "0,1,0"},
        {"var u = new V3I(MAX, 1, 1); u.Scale(new V3I(2, 1, 1)); String(u.x)", "-2"},
        {"var r = new RI(MAX, 0, 1, 1); r.xMax + ',' + r.xMin", "2147483647,-2147483648"},
        {"var q = new RI(); q.SetMinMax(new V2I(MIN, 0), new V2I(MAX, 1)); String(q.width)", "-1"},
        {"String(new BI(new V3I(MAX, 0, 0), V3I.one).min.x)", "-2147483648"},
        {"String(new RG(MAX, 1).end)", "-2147483648"},
    });
}

}  // namespace
