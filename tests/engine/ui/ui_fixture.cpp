/*
 * Builds the small world that the UI tests run in and gives them short ways to add widgets and
 * press them. The constructor registers ClickSpy before any object carries it and creates the
 * canvas before any widget, because widget() hangs parentless widgets under it. button() and
 * blocker() both go through widget(), and each button is aimed at the one spy, which keeps the
 * record of calls for the test to read.
 */
#include "engine/ui/ui_fixture.h"

namespace ui_test {

RIGWAY_DEFINE_COMPONENT(ClickSpy)

engine::Live<ClickSpy> ClickSpy::Instance;

// Methods are registered under plain strings, and a button names its target method by string too,
// so a renamed entry here must be renamed in the tests that pass it to button().
void ClickSpy::describe(engine::TypeBuilder<ClickSpy>& t) {
  t.field("hits", &ClickSpy::hits);
  t.classField("Instance", &ClickSpy::Instance);
  t.op("Hit", &ClickSpy::Hit);
  t.op("HitInt", &ClickSpy::HitInt);
  t.op("HitName", &ClickSpy::HitName);
  t.op("HitFloat", &ClickSpy::HitFloat);
  t.op("Explode", &ClickSpy::Explode);
}

UiFixture::UiFixture() {
  log.setStderr(false);
  world.types().add<ClickSpy>();
  input = &world.addService(std::make_unique<engine::Input>());
  input->setScreenSize({1920, 1080});
  ui = &world.addService(std::make_unique<engine::UiSystem>());
  world.newEmptyScene();
  canvasObject = &world.createObject("Canvas");
  canvas = &canvasObject->addComponent<engine::Canvas>();
  canvasObject->addComponent<engine::RectTransform>();
  spy = &world.createObject("Menu").addComponent<ClickSpy>();
}

engine::GameObject& UiFixture::widget(const std::string& name, engine::Vec2 center,
                                      engine::Vec2 size, engine::GameObject* parent) {
  // A null parent means the canvas object.
  auto& o = world.createObject(name, parent ? parent : canvasObject);
  auto& rt = o.addComponent<engine::RectTransform>();
  rt.sizeDelta = size;
  rt.setAnchoredPosition(center);
  return o;
}

engine::Button& UiFixture::button(const std::string& name, engine::Vec2 center,
                                  const std::string& method, const std::string& argument) {
  auto& o = widget(name, center, {200, 80});
  // The button is 200 by 80 units, so it reaches 100 to each side of `center` and 40 above and
  // below it.
  o.addComponent<engine::Image>();
  auto& b = o.addComponent<engine::Button>();
  b.target = engine::Live<engine::GameObject>(&spy->gameObject());
  b.targetType = "ClickSpy";
  b.method = method;
  b.argument = argument;
  return b;
}

engine::Image& UiFixture::blocker(const std::string& name, engine::Vec2 center, engine::Vec2 size) {
  return widget(name, center, size).addComponent<engine::Image>();
}

engine::Vec2 UiFixture::screenPoint(engine::Vec2 canvasPoint) const {
  return canvas->canvasToScreen(canvasPoint, input->screenSize());
}

void UiFixture::tap(engine::Vec2 canvasPoint, int finger) {
  // The point is converted once, so press and release land on the same pixel. They go in separate
  // frames so that the world steps with the finger down before it sees it lifted.
  engine::Vec2 p = screenPoint(canvasPoint);
  frame([&] { input->touchDown(finger, p); });
  frame([&] { input->touchUp(finger, p); });
}

}  // namespace ui_test
