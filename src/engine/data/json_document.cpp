#include "engine/data/json_document.h"

#include <vector>

namespace engine {

namespace {

using nlohmann::json;

// Builds the document as nlohmann's own builder does and keeps, beside it, the path to the
// value being read, so that a refusal can say where it happened.
class PlacedBuilder {
 public:
  using number_integer_t = json::number_integer_t;
  using number_unsigned_t = json::number_unsigned_t;
  using number_float_t = json::number_float_t;
  using string_t = json::string_t;
  using binary_t = json::binary_t;

  explicit PlacedBuilder(json& root) : dom_(root, false) {}

  bool null() { return value(dom_.null()); }
  bool boolean(bool v) { return value(dom_.boolean(v)); }
  bool number_integer(number_integer_t v) { return value(dom_.number_integer(v)); }
  bool number_unsigned(number_unsigned_t v) { return value(dom_.number_unsigned(v)); }
  bool number_float(number_float_t v, const string_t& s) { return value(dom_.number_float(v, s)); }
  bool string(string_t& v) { return value(dom_.string(v)); }
  bool binary(binary_t& v) { return value(dom_.binary(v)); }

  bool start_object(std::size_t n) {
    steps_.push_back({false, 0, {}});
    return dom_.start_object(n);
  }
  bool key(string_t& k) {
    steps_.back().key = k;
    return dom_.key(k);
  }
  bool end_object() { return closed(dom_.end_object()); }
  bool start_array(std::size_t n) {
    steps_.push_back({true, 0, {}});
    return dom_.start_array(n);
  }
  bool end_array() { return closed(dom_.end_array()); }

  bool parse_error(std::size_t, const std::string& token, const nlohmann::detail::exception& e) {
    // 406: a number that no double holds. Every other fault is one of the text as a whole.
    if (e.id == 406)
      problem_ = {pointer(), "the number " + token + " is beyond the range of a float"};
    else
      problem_ = {"", std::string("not valid JSON: ") + e.what()};
    return false;
  }

  const JsonProblem& problem() const { return problem_; }

 private:
  struct Step {
    bool array;
    std::size_t done;  // elements of an array read so far: the index of the one being read
    std::string key;
  };

  bool value(bool ok) {
    if (!steps_.empty() && steps_.back().array) ++steps_.back().done;
    return ok;
  }
  bool closed(bool ok) {
    steps_.pop_back();
    return value(ok);
  }
  std::string pointer() const {
    std::string out;
    for (const Step& step : steps_)
      out += step.array ? "/" + std::to_string(step.done) : jsonPointerStep(step.key);
    return out;
  }

  nlohmann::detail::json_sax_dom_parser<json> dom_;
  std::vector<Step> steps_;
  JsonProblem problem_;
};

}  // namespace

std::string jsonPointerStep(const std::string& key) {
  std::string out = "/";
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

std::variant<json, JsonProblem> readJsonDocument(std::string_view text) {
  json root;
  PlacedBuilder builder(root);
  if (json::sax_parse(text, &builder)) return root;
  return builder.problem();
}

}  // namespace engine
