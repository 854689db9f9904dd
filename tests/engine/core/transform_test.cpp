// Placements: world and local position, rotation and scale through parents, Euler degrees, turning
// about local axes, looking at a point, and moving between parents without jumping.
#include <cmath>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/spy_fixture.h"

namespace core_test {
namespace {

using engine::GameObject;
using engine::Quat;
using engine::Transform;
using engine::Vec3;

::testing::AssertionResult near(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  // The length is tested for being finite, so a NaN or infinite result fails whatever was
  // expected.
  if (std::isfinite(actual.length()) && engine::distance(actual, expected) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x
         << ", " << expected.y << ", " << expected.z << ")";
}

::testing::AssertionResult sameRotation(Quat actual, Quat expected, float degrees = 0.01f) {
  // Rotations are compared by the angle between them because different Euler triples can name the
  // same rotation.
  float angle = engine::angleBetween(actual, expected);
  if (angle <= degrees) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

// placed sets local values, so under a parent the position, angles and scale are relative to that
// parent, which must exist first.
class Placement : public SceneTest {
 protected:
  GameObject& placed(const std::string& name, Vec3 pos, Vec3 euler, Vec3 scale = {1, 1, 1},
                     GameObject* parent = nullptr) {
    GameObject& o = world.createObject(name, parent);
    o.transform().setLocalPosition(pos);
    o.transform().setLocalEulerAngles(euler);
    o.transform().setLocalScale(scale);
    return o;
  }
};

// childLocal and childWorld are the same point, seen from the parent and from the world, so one
// row can test both directions of the conversion.
struct ParentCase {
  const char* name;
  Vec3 parentPosition, parentEuler, parentScale;
  Vec3 childLocal;
  Vec3 childWorld;
};

void PrintTo(const ParentCase& c, std::ostream* out) {
  *out << c.name;
}

// A point is scaled, then rotated, then moved. In the first row (1, 0, 0) doubles to (2, 0, 0), a
// yaw of 90 takes +X to -Z and gives (0, 0, -2), and adding the parent's position gives (10, 0,
// -2). In the last row (0, 1, 2) is stretched to (0, 3, 2) and moved by (1, 1, 1) to (1, 4, 3).
const ParentCase kParentCases[] = {
    {"YawTurnsRightAxisBack", {10, 0, 0}, {0, 90, 0}, {2, 2, 2}, {1, 0, 0}, {10, 0, -2}},
    {"YawTurnsForwardRight", {10, 0, 0}, {0, 90, 0}, {2, 2, 2}, {0, 0, 1}, {12, 0, 0}},
    {"PitchTurnsForwardDown", {0, 5, 0}, {90, 0, 0}, {1, 1, 1}, {0, 0, 3}, {0, 2, 0}},
    {"RollTurnsRightUp", {0, 0, 0}, {0, 0, 90}, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
    {"UnevenScaleStretchesOneAxis", {1, 1, 1}, {0, 0, 0}, {1, 3, 1}, {0, 1, 2}, {1, 4, 3}},
};

class ParentPlacement : public Placement, public ::testing::WithParamInterface<ParentCase> {};

TEST_P(ParentPlacement, WorldPositionFollowsTheParent) {
  const ParentCase& c = GetParam();
  GameObject& parent = placed("parent", c.parentPosition, c.parentEuler, c.parentScale);
  GameObject& child = placed("child", c.childLocal, {}, {1, 1, 1}, &parent);
  EXPECT_TRUE(near(child.transform().position(), c.childWorld));
  EXPECT_TRUE(near(parent.transform().transformPoint(c.childLocal), c.childWorld));

  // The local position is cleared first. Otherwise the value set by placed would still be there
  // and the check below would pass even if setPosition did nothing.
  child.transform().setLocalPosition({});
  child.transform().setPosition(c.childWorld);
  EXPECT_TRUE(near(child.transform().localPosition(), c.childLocal));
  EXPECT_TRUE(near(parent.transform().inverseTransformPoint(c.childWorld), c.childLocal));
}

INSTANTIATE_TEST_SUITE_P(Cases, ParentPlacement, ::testing::ValuesIn(kParentCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Placement, RotationAndScaleComposeDownTheHierarchy) {
  GameObject& parent = placed("parent", {}, {0, 90, 0}, {2, 2, 2});
  GameObject& child = placed("child", {}, {0, 30, 0}, {1, 0.5f, 3}, &parent);
  Transform& t = child.transform();
  // Both turns are about the vertical axis, so they simply add: 90 + 30 = 120.
  EXPECT_NEAR(t.eulerAngles().y, 120, 1e-3);
  EXPECT_TRUE(
      near(t.forward(), {std::sin(120 * engine::kDegToRad), 0, std::cos(120 * engine::kDegToRad)}));
  // Scales multiply axis by axis: 2 * 1, 2 * 0.5 and 2 * 3.
  EXPECT_TRUE(near(t.lossyScale(), {2, 1, 6}));

  t.setRotation(Quat::euler({0, 10, 0}));
  // A world yaw of 10 under a parent yawed by 90 needs a local yaw of -80, which reads as 280.
  EXPECT_NEAR(t.localEulerAngles().y, 280, 1e-3);
  EXPECT_TRUE(sameRotation(t.rotation(), Quat::euler({0, 10, 0})));
}

// Where unique is false, reads is not compared and the test settles for the same rotation.
struct EulerCase {
  Vec3 degrees;
  Vec3 reads;   // what eulerAngles gives back: each angle in [0, 360)
  bool unique;  // false where another triple names the same rotation
};

class EulerRoundTrip : public Placement, public ::testing::WithParamInterface<EulerCase> {};

TEST_P(EulerRoundTrip, DegreesComeBackAsGiven) {
  const EulerCase& c = GetParam();
  GameObject& o = placed("o", {}, c.degrees);
  Vec3 back = o.transform().localEulerAngles();
  EXPECT_TRUE(sameRotation(Quat::euler(back), Quat::euler(c.degrees)));
  if (c.unique) {
    EXPECT_TRUE(near(back, c.reads, 2e-3f));
  }
  // The range is half open: -30 must come back as 330, and a full turn as 0 rather than 360.
  for (float a : {back.x, back.y, back.z}) {
    EXPECT_GE(a, 0.0f);
    EXPECT_LT(a, 360.0f);
  }
  // The object has no parent, so its world angles must equal its local ones.
  EXPECT_TRUE(near(o.transform().eulerAngles(), back, 2e-3f));
}

// At a pitch of 90 or -90 yaw and roll turn about the same line, so many triples fit. Beyond 90 a
// second triple exists: {120, 10, 20} is the same rotation as {60, 190, 200}, with the pitch taken
// from 180 and half a turn added to yaw and roll.
INSTANTIATE_TEST_SUITE_P(Cases, EulerRoundTrip,
                         ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}, true},
                                           EulerCase{{10, 20, 30}, {10, 20, 30}, true},
                                           EulerCase{{-30, 200, -45}, {330, 200, 315}, true},
                                           EulerCase{{89, 359, 1}, {89, 359, 1}, true},
                                           EulerCase{{0, -90, 0}, {0, 270, 0}, true},
                                           EulerCase{{90, 40, 0}, {90, 40, 0}, false},
                                           EulerCase{{-90, 40, 0}, {270, 40, 0}, false},
                                           EulerCase{{120, 10, 20}, {60, 190, 200}, false}));

TEST_F(Placement, RotateTurnsAboutTheObjectsOwnAxis) {
  GameObject& o = placed("o", {}, {0, 90, 0});
  o.transform().rotate(Vec3::right(), 90);
  // Yawed to face +X, its own right axis is world -Z: pitching about it points the nose down.
  EXPECT_TRUE(near(o.transform().forward(), {0, -1, 0}));
  // With the nose down, up points where forward pointed before the turn, along +X.
  EXPECT_TRUE(near(o.transform().up(), {1, 0, 0}));

  GameObject& parent = placed("parent", {}, {0, 90, 0});
  GameObject& child = placed("child", {}, {}, {1, 1, 1}, &parent);
  // The parent's yaw of 90 and this turn add up to 180 in the world, so forward is -Z, while the
  // local rotation holds just the 90 applied here.
  child.transform().rotate(Vec3::up(), 90);
  EXPECT_TRUE(near(child.transform().forward(), {0, 0, -1}));
  EXPECT_TRUE(sameRotation(child.transform().localRotation(), Quat::euler({0, 90, 0})));
}

struct LookCase {
  Vec3 from, target;
  Vec3 parentEuler;
};

class LookAt : public Placement, public ::testing::WithParamInterface<LookCase> {};

TEST_P(LookAt, ForwardPointsAtTargetWithWorldUpKeptUp) {
  const LookCase& c = GetParam();
  GameObject& parent = placed("parent", {3, 0, 0}, c.parentEuler);
  // The object starts with a roll of 33 degrees, which lookAt has to remove for the level check on
  // the right axis to pass.
  GameObject& o = placed("o", {}, {0, 0, 33}, {1, 1, 1}, &parent);
  // The position is set before lookAt because the direction is measured from where the object
  // stands.
  o.transform().setPosition(c.from);
  o.transform().lookAt(c.target);
  Transform& t = o.transform();
  EXPECT_TRUE(near(t.forward(), (c.target - c.from).normalized()));
  EXPECT_GT(t.up().y, 0.0f);
  // A right axis without a vertical part, together with an up axis above the horizon, means that
  // no roll is left.
  EXPECT_NEAR(t.right().y, 0.0f, 1e-4f) << "the object is rolled";
  EXPECT_TRUE(near(t.position(), c.from));
}

// The fourth case looks almost straight down, where the level axis is still defined but small. The
// last two sit under turned parents, whose rotation has to be undone to get the local one.
INSTANTIATE_TEST_SUITE_P(Cases, LookAt,
                         ::testing::Values(LookCase{{0, 0, 0}, {0, 0, 5}, {}},
                                           LookCase{{1, 2, 3}, {5, 2, 7}, {}},
                                           LookCase{{0, 0, 0}, {-3, 4, 1}, {0, 0, 0}},
                                           LookCase{{0, 0, 0}, {0.2f, -10, 0.5f}, {0, 0, 0}},
                                           LookCase{{1, 1, 1}, {-4, 0, -2}, {20, 70, 45}},
                                           LookCase{{0, 0, 0}, {0, 0, -5}, {0, 180, 90}}));

TEST_F(Placement, LookingStraightUpGivesAFiniteRotation) {
  GameObject& o = placed("o", {1, 0, 1}, {});
  // The target is exactly above the object, so forward is parallel to world up and the usual level
  // right axis cannot be derived from the two.
  o.transform().lookAt({1, 10, 1});
  EXPECT_TRUE(near(o.transform().forward(), {0, 1, 0}));
  // Y cross X is -Z, so this holds when the three axes are still perpendicular and in the right
  // order. A NaN in them would fail here too.
  EXPECT_TRUE(near(o.transform().up().cross(o.transform().right()), -o.transform().forward()));
}

TEST_F(Placement, SetPositionAndRotationUnderAParent) {
  GameObject& parent = placed("parent", {5, 0, 0}, {0, 90, 0}, {2, 2, 2});
  GameObject& child = placed("child", {1, 1, 1}, {0, 10, 0}, {1, 1, 1}, &parent);
  // The parent is moved, turned and doubled in size, so neither value can be stored as a local one
  // unchanged.
  child.transform().setPositionAndRotation({1, 2, 3}, Quat::euler({0, 45, 0}));
  EXPECT_TRUE(near(child.transform().position(), {1, 2, 3}));
  EXPECT_TRUE(sameRotation(child.transform().rotation(), Quat::euler({0, 45, 0})));
}

TEST_F(Placement, SetParentKeepsTheWorldPlacement) {
  GameObject& parent = placed("parent", {1, 1, 1}, {0, 90, 0}, {2, 2, 2});
  GameObject& o = placed("o", {3, 4, 5}, {10, 45, 0}, {1, 1, 1});
  Quat rotation = o.transform().rotation();

  o.setParent(&parent);
  EXPECT_EQ(o.parent(), &parent);
  EXPECT_EQ(parent.childCount(), 1);
  EXPECT_TRUE(near(o.transform().position(), {3, 4, 5}));
  EXPECT_TRUE(sameRotation(o.transform().rotation(), rotation));
  // To keep a world scale of 1 under a parent of scale 2, the local scale has to become 0.5.
  EXPECT_TRUE(near(o.transform().lossyScale(), {1, 1, 1}));
  // The local position must differ: (3, 4, 5) less the parent's (1, 1, 1) is (2, 3, 4), undoing
  // the yaw gives (-4, 3, 2), and halving gives (-2, 1.5, 1).
  EXPECT_FALSE(near(o.transform().localPosition(), {3, 4, 5}));

  o.setParent(nullptr);
  EXPECT_EQ(o.parent(), nullptr);
  EXPECT_EQ(parent.childCount(), 0);
  EXPECT_TRUE(near(o.transform().position(), {3, 4, 5}));
  EXPECT_TRUE(sameRotation(o.transform().rotation(), rotation));
  EXPECT_TRUE(near(o.transform().localScale(), {1, 1, 1}));
}

TEST_F(Placement, SetParentWithoutKeepingMovesWithTheParent) {
  GameObject& parent = placed("parent", {1, 1, 1}, {0, 90, 0});
  GameObject& o = placed("o", {3, 4, 5}, {});
  o.setParent(&parent, false);
  EXPECT_TRUE(near(o.transform().localPosition(), {3, 4, 5}));
  // The local values stay and the world place changes: the yaw turns (3, 4, 5) into (5, 4, -3),
  // and the parent's position makes it (6, 5, -2).
  EXPECT_TRUE(near(o.transform().position(), {6, 5, -2}));
}

TEST_F(Placement, ObjectCannotBecomeItsOwnDescendant) {
  GameObject& a = placed("a", {}, {});
  GameObject& b = placed("b", {}, {}, {1, 1, 1}, &a);
  EXPECT_THROW(a.setParent(&b), std::invalid_argument);
  // The refused move must leave both links as they were, or the hierarchy would hold a loop.
  EXPECT_EQ(b.parent(), &a);
  EXPECT_EQ(a.parent(), nullptr);
}

TEST_F(Placement, TranslateMovesInWorldSpace) {
  GameObject& parent = placed("parent", {0, 0, 0}, {0, 90, 0}, {2, 2, 2});
  GameObject& child = placed("child", {1, 0, 0}, {}, {1, 1, 1}, &parent);
  Vec3 before = child.transform().position();
  child.transform().translate({0, 0, 1});
  // Taken in the parent's space, the same step would be scaled and turned into (2, 0, 0); here it
  // has to stay one unit along world Z.
  EXPECT_TRUE(near(child.transform().position(), before + Vec3{0, 0, 1}));
}

TEST_F(Placement, EveryChangeRaisesTheVersion) {
  GameObject& o = placed("o", {}, {});
  Transform& t = o.transform();
  // Versions are compared with the one read just before, since a change may raise the number by
  // more than one.
  auto v = t.version();
  t.setPosition({1, 0, 0});
  EXPECT_GT(t.version(), v);
  v = t.version();
  t.rotate(Vec3::up(), 5);
  EXPECT_GT(t.version(), v);
  v = t.version();
  t.setLocalScale({2, 2, 2});
  EXPECT_GT(t.version(), v);
}

}  // namespace
}  // namespace core_test
