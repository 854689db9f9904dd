// Builds a component class's type table from its `describe` function:
//   void GameManager::describe(TypeBuilder<GameManager>& t) {
//     t.field("letterDelay", &GameManager::letterDelay);
//     t.classField("Instance", &GameManager::Instance);
//     t.op("positionset", &GameManager::positionset);
//   }
//   RIGWAY_REGISTER_COMPONENT(GameManager)
// RIGWAY_REGISTER_COMPONENT also puts the class on the list every World starts from, so that one
// line is all a new component needs to be known to scene files, buttons and scenarios. A helper
// class that only a test uses takes RIGWAY_DEFINE_COMPONENT and is added to its world by hand.
#pragma once

#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/type_info.h"

namespace engine {

// A forward declaration is enough, since only shared pointers to a clip are handled here.
class AudioClip;

// The bridge between a C++ field type and FieldValue. type() describes the field, get() wraps its
// value, and set() returns an empty string on success or the reason for refusing, in which case
// the field keeps its old value. The general template has no body, so describing a field of an
// unsupported type fails to compile.
template <class T>
struct FieldTraits;

// A type argument cannot be put in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define RIGWAY_SIMPLE_FIELD(CppType, Kind, Stored)                            \
  template <>                                                                 \
  struct FieldTraits<CppType> {                                               \
    static FieldType type() { return {FieldKind::Kind, {}, nullptr}; }        \
    static FieldValue get(const CppType& v) { return FieldValue(Stored(v)); } \
    static std::string set(CppType& out, const FieldValue& in) {              \
      if (!in.is<Stored>()) return "expected " + type().describe();           \
      out = static_cast<CppType>(in.as<Stored>());                            \
      return {};                                                              \
    }                                                                         \
  };

// These kinds take only a value of exactly their stored type, with no conversion: an integer
// offered to a bool field is refused, not read as true or false.
RIGWAY_SIMPLE_FIELD(bool, Bool, bool)
RIGWAY_SIMPLE_FIELD(std::string, String, std::string)
RIGWAY_SIMPLE_FIELD(Vec2, Vec2, Vec2)
RIGWAY_SIMPLE_FIELD(Vec3, Vec3, Vec3)
RIGWAY_SIMPLE_FIELD(Quat, Quat, Quat)
RIGWAY_SIMPLE_FIELD(Color, Color, Color)
#undef RIGWAY_SIMPLE_FIELD
// NOLINTEND(bugprone-macro-parentheses)

template <class I>
requires(std::is_integral_v<I> && !std::is_same_v<I, bool>) struct FieldTraits<I> {
  static FieldType type() { return {FieldKind::Int, {}, nullptr}; }
  static FieldValue get(const I& v) { return FieldValue(static_cast<int64_t>(v)); }
  static std::string set(I& out, const FieldValue& in) {
    if (!in.is<int64_t>()) return "expected an integer";
    int64_t v = in.as<int64_t>();
    // The upper bound is compared as unsigned because the maximum of uint64_t does not fit in
    // int64_t; the v > 0 test keeps negative values out of that cast. For a uint8_t, -1 fails the
    // first test, 256 fails the second and 255 passes.
    if (v < static_cast<int64_t>(std::numeric_limits<I>::min()) ||
        (v > 0 && static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<I>::max())))
      return "integer out of range";
    out = static_cast<I>(v);
    return {};
  }
};

template <>
struct FieldTraits<float> {
  static FieldType type() { return {FieldKind::Float, {}, nullptr}; }
  static FieldValue get(const float& v) { return FieldValue(static_cast<double>(v)); }
  static std::string set(float& out, const FieldValue& in) {
    double d;
    // The bool test comes first, so true can never arrive as 1.0. d has no initial value and is
    // read only once numericValue has returned true.
    if (in.is<bool>() || !numericValue(in, d)) return "expected a number";
    // Past the float range the field would hold an infinity.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
      return "the number is beyond the range of a float";
    out = static_cast<float>(d);
    return {};
  }
};

template <>
struct FieldTraits<Live<GameObject>> {
  static FieldType type() { return {FieldKind::Object, {}, nullptr}; }
  static FieldValue get(const Live<GameObject>& v) { return FieldValue(v.get()); }
  static std::string set(Live<GameObject>& out, const FieldValue& in) {
    // An empty value is how a null reference arrives; it clears the field and is not an error.
    if (in.is<std::monostate>()) {
      out.reset();
      return {};
    }
    if (!in.is<GameObject*>()) return "expected an object reference";
    out = Live<GameObject>(in.as<GameObject*>());
    return {};
  }
};

template <class C>
requires std::is_base_of_v<Component, C>
struct FieldTraits<Live<C>> {
  static FieldType type() { return {FieldKind::Component, std::string(C::kTypeName), nullptr}; }
  // Wrapped as the base pointer, because Component* is the type set() tests for, whatever C is.
  static FieldValue get(const Live<C>& v) { return FieldValue(static_cast<Component*>(v.get())); }
  static std::string set(Live<C>& out, const FieldValue& in) {
    if (in.is<std::monostate>()) {
      out.reset();
      return {};
    }
    // An object reference is accepted too and stands for that object's component of type C. The
    // conditions below assign target as they test it: a null pointer skips the lookup and leaves
    // target null, which clears the field, while a real object or component that yields no C is
    // refused with a message naming what was found.
    C* target = nullptr;
    if (in.is<GameObject*>()) {
      GameObject* o = in.as<GameObject*>();
      if (o && !(target = o->getComponent<C>()))
        return "object '" + o->name() + "' has no " + std::string(C::kTypeName);
    } else if (in.is<Component*>()) {
      Component* c = in.as<Component*>();
      if (c && !(target = dynamic_cast<C*>(c)))
        return "the reference is a " + c->typeName() + ", not a " + std::string(C::kTypeName);
    } else {
      return "expected " + type().describe();
    }
    out = Live<C>(target);
    return {};
  }
};

template <>
struct FieldTraits<std::shared_ptr<AudioClip>> {
  static FieldType type() { return {FieldKind::Clip, {}, nullptr}; }
  static FieldValue get(const std::shared_ptr<AudioClip>& v) { return FieldValue(v); }
  static std::string set(std::shared_ptr<AudioClip>& out, const FieldValue& in) {
    // Clearing gives up only this field's share of the clip; other holders keep theirs.
    if (in.is<std::monostate>()) {
      out.reset();
      return {};
    }
    if (!in.is<std::shared_ptr<AudioClip>>()) return "expected an audio clip";
    out = in.as<std::shared_ptr<AudioClip>>();
    return {};
  }
};

// A value that another thread may read or write, seen as the value it holds.
template <class V>
struct FieldTraits<std::atomic<V>> {
  static FieldType type() { return FieldTraits<V>::type(); }
  static FieldValue get(const std::atomic<V>& v) { return FieldTraits<V>::get(v.load()); }
  // The value is converted into a plain local first, since the traits of V write through a V&. The
  // single store then means another thread sees either the old value or the new one, and a refused
  // value is never stored.
  static std::string set(std::atomic<V>& out, const FieldValue& in) {
    V value{};
    std::string err = FieldTraits<V>::set(value, in);
    if (err.empty()) out.store(value);
    return err;
  }
};

template <class E>
struct FieldTraits<std::vector<E>> {
  // Describes the element type recursively, so a vector of vectors of int becomes a List whose
  // element is a List whose element is Int.
  static FieldType type() {
    return {FieldKind::List, {}, std::make_shared<FieldType>(FieldTraits<E>::type())};
  }
  static FieldValue get(const std::vector<E>& v) {
    FieldList list;
    list.reserve(v.size());
    for (const auto& e : v)
      list.push_back(FieldTraits<E>::get(e));
    return FieldValue(std::move(list));
  }
  // Elements are converted into a separate vector that replaces the field only when all have
  // passed. Giving a vector of int the list [1, "x"] returns "element 1: expected an integer" and
  // leaves the old contents alone. In nested lists the prefixes add up, outermost index first.
  static std::string set(std::vector<E>& out, const FieldValue& in) {
    if (!in.is<FieldList>()) return "expected " + type().describe();
    const auto& list = in.as<FieldList>();
    std::vector<E> result;
    result.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
      E element{};
      std::string err = FieldTraits<E>::set(element, list[i]);
      if (!err.empty()) return "element " + std::to_string(i) + ": " + err;
      result.push_back(std::move(element));
    }
    out = std::move(result);
    return {};
  }
};

// Handed to a component's describe function to fill its TypeInfo. It holds the table by reference,
// so it must not outlive it. Entries are appended in call order, and each call returns the builder
// so that calls can be chained.
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class M>
  TypeBuilder& field(const std::string& name, M T::*member) {
    FieldInfo f;
    f.name = name;
    f.type = FieldTraits<M>::type();
    // The member pointer is captured and its type hidden behind Component*. The downcast is not
    // checked at run time, so both accessors may be called only with a component that really is a
    // T.
    f.get = [member](const Component* c) {
      return FieldTraits<M>::get(static_cast<const T*>(c)->*member);
    };
    f.set = [member](Component* c, const FieldValue& v) {
      return FieldTraits<M>::set(static_cast<T*>(c)->*member, v);
    };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  // A class-wide field, such as the `Instance` slot.
  template <class M>
  TypeBuilder& classField(const std::string& name, M* slot) {
    FieldInfo f;
    f.name = name;
    f.classWide = true;
    f.type = FieldTraits<M>::type();
    // The component argument is ignored, so reads and writes reach the one shared slot whichever
    // component is passed. The slot's address is kept, so it must live as long as the table.
    f.get = [slot](const Component*) { return FieldTraits<M>::get(*slot); };
    f.set = [slot](Component*, const FieldValue& v) { return FieldTraits<M>::set(*slot, v); };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  // The handler's parameter type picks the overload, which also fixes the recorded ArgKind. Each
  // wrapper reads only the matching member of OpArg (i, f or s), so a caller must go by the
  // recorded kind when filling it.
  TypeBuilder& op(const std::string& name, void (T::*fn)()) {
    return addOp(name, ArgKind::None,
                 [fn](Component& c, const OpArg&) { (static_cast<T&>(c).*fn)(); });
  }
  TypeBuilder& op(const std::string& name, void (T::*fn)(int)) {
    return addOp(name, ArgKind::Int,
                 [fn](Component& c, const OpArg& a) { (static_cast<T&>(c).*fn)(a.i); });
  }
  TypeBuilder& op(const std::string& name, void (T::*fn)(float)) {
    return addOp(name, ArgKind::Float,
                 [fn](Component& c, const OpArg& a) { (static_cast<T&>(c).*fn)(a.f); });
  }
  TypeBuilder& op(const std::string& name, void (T::*fn)(const std::string&)) {
    return addOp(name, ArgKind::String,
                 [fn](Component& c, const OpArg& a) { (static_cast<T&>(c).*fn)(a.s); });
  }

 private:
  template <class F>
  TypeBuilder& addOp(const std::string& name, ArgKind kind, F&& f) {
    info_.ops.push_back(OpInfo{name, kind, std::forward<F>(f)});
    return *this;
  }
  TypeInfo& info_;
};

// Assembles the whole table for T: its name, a factory, whether it needs updating, and then the
// fields and operations that T::describe adds through a temporary builder.
template <class T>
TypeInfo buildTypeInfo(const char* name) {
  TypeInfo info;
  info.name = name;
  info.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
  // &T::Update names Component's own member unless T or a base between overrides it.
  info.updates = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
  TypeBuilder<T> b(info);
  T::describe(b);
  return info;
}

}  // namespace engine

// The table is a function-local static: built on the first call, once even if threads race, and
// kept at one address from then on. The class name as written in the macro becomes the type's
// name.
#define RIGWAY_DEFINE_COMPONENT(Type)                                            \
  const ::engine::TypeInfo& Type::staticType() {                                 \
    static const ::engine::TypeInfo info = ::engine::buildTypeInfo<Type>(#Type); \
    return info;                                                                 \
  }

// Initialising the constant is what makes the registration call; nothing reads it afterwards. It
// passes the staticType function, not the finished table. Use it in a source file, since in a
// header each including file would define staticType again, and give a plain class name, because
// the name is pasted into the constant's.
#define RIGWAY_REGISTER_COMPONENT(Type)                       \
  RIGWAY_DEFINE_COMPONENT(Type)                               \
  [[maybe_unused]] static const bool rigwayRegistered##Type = \
      ::engine::linkComponentType(&Type::staticType);
