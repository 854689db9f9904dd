// A line or block of text drawn inside its widget rectangle.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/type_builder.h"

namespace engine {

class Text : public Component {
  RIGWAY_COMPONENT(Text)
 public:
  static void describe(TypeBuilder<Text>& t);

  float fontSize = 36;  // canvas units
  Color color;
  std::string alignment = "Left";  // "Left" | "Center" | "Right"
  // Long lines break between words to stay inside the rectangle.
  bool wrap = true;
  // A drop shadow a little below and to the right keeps light type readable over a bright sky;
  // an alpha of 0 draws none.
  Color shadowColor{0, 0, 0, 0};

  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  void SetText(const std::string& text) { setText(text); }

 private:
  std::string text_;
};

}  // namespace engine
