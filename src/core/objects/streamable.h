#pragma once
// The root of every persistent object and the program-wide class registry.
//
// A class is described by its TClassRef: name, parent, a factory and the class
// id ("registration code") under which the object stream writes it. Reading
// an object looks the id up in the registry, creates an instance through the
// registered class's factory and then calls the load operation of the stream
// form being read; the same load operations re-read into an existing instance.
#include <atomic>
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/base/exception.h"
#include "core/base/format.h"
#include "core/objects/properties.h"

namespace hqz {

class TObjectStream;
class TObjectXMLStream;
class TStreamableObject;

// The binary stream forms: current (Store/Load), old 16-bit ids (Store16/Load16)
// and results (StoreExt/LoadExt).
enum class TStoreForm { Current, Old, Results };

using TCreateFn = std::unique_ptr<TStreamableObject> (*)();
using TPublishFn = void (*)(TPropertyTable&);

struct TClassCodes {
  std::optional<uint32_t> Code = std::nullopt;    // absent: the parent's class id
  std::optional<uint32_t> Code16 = std::nullopt;  // absent: the parent's explicit 16-bit id, else Code
};

class TClassRef {
 public:
  TClassRef(std::string_view name, const TClassRef* parent, TCreateFn create, TClassCodes codes,
            TPublishFn publish = nullptr);

  std::string_view Name() const { return name_; }
  const TClassRef* Parent() const { return parent_; }
  // The class id; 0 means the class cannot be written to a stream.
  uint32_t GetRegistrationCode() const { return code_; }
  uint32_t GetRegistrationCode16() const { return code16_; }
  // Inline: every class cast of a loop over a list asks it.
  bool InheritsFrom(const TClassRef& base) const {
    for (const TClassRef* c = this; c; c = c->parent_)
      if (c == &base) return true;
    return false;
  }
  // A new instance, or null for a class that cannot be instantiated. Inline:
  // a stream reading objects asks it for every one.
  std::unique_ptr<TStreamableObject> CreateInstance() const { return create_ ? create_() : nullptr; }
  // The properties this class publishes itself (its ancestors' are in theirs).
  const TPropertyTable& Properties() const { return properties_; }

 private:
  TPropertyTable properties_;
  std::string_view name_;
  const TClassRef* parent_;
  TCreateFn create_;
  uint32_t code_;
  uint32_t code16_;
  bool explicitCode16_;
};

template <class T>
TCreateFn FactoryOf() {
  if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
    return nullptr;
  } else {
    return []() -> std::unique_ptr<TStreamableObject> { return std::make_unique<T>(); };
  }
}

// A class publishes properties by declaring "static void Publish(TPropertyTable&)".
template <class T, class Base>
TPublishFn PublisherOf() {
  if constexpr (requires { &T::Publish; }) {
    if constexpr (requires { &Base::Publish; }) {
      if (&T::Publish == &Base::Publish) return nullptr;  // inherited, not its own
    }
    return &T::Publish;
  } else {
    return nullptr;
  }
}

// In the class body of every streamable class. StaticClass is inline, since
// every class cast asks it: the first call builds the class's TClassRef
// through MakeStaticClass (a function-local static, so that a class asked for
// during another file's static initialisation is built after its parents) and
// keeps its address; later calls only read that address. The address starts
// as a constant null, so it is valid before any dynamic initialisation.
#define HQZ_CLASS(T)                                                                 \
 public:                                                                             \
  static const ::hqz::TClassRef& StaticClass() {                                     \
    const ::hqz::TClassRef* ref = classRef_.load(std::memory_order_acquire);         \
    return ref ? *ref : MakeStaticClass();                                           \
  }                                                                                  \
  const ::hqz::TClassRef& ClassType() const override { return StaticClass(); }      \
                                                                                     \
 private:                                                                            \
  static const ::hqz::TClassRef& MakeStaticClass();                                  \
  static constinit inline std::atomic<const ::hqz::TClassRef*> classRef_{nullptr}; \
                                                                                     \
 public:

// In one source file per class: HQZ_DEFINE_CLASS(TFoo, TBase, .Code = 150).
#define HQZ_DEFINE_CLASS(T, Base, ...)                                                                 \
  const ::hqz::TClassRef& T::MakeStaticClass() {                                                       \
    static const ::hqz::TClassRef ref(#T, &Base::StaticClass(), ::hqz::FactoryOf<T>(),                 \
                                      ::hqz::TClassCodes{__VA_ARGS__}, ::hqz::PublisherOf<T, Base>()); \
    classRef_.store(&ref, std::memory_order_release);                                                  \
    return ref;                                                                                        \
  }

class TStreamableObject {
 public:
  TStreamableObject() = default;
  TStreamableObject(const TStreamableObject&) = delete;
  TStreamableObject& operator=(const TStreamableObject&) = delete;
  virtual ~TStreamableObject() = default;

  // The root's class in the shape HQZ_CLASS gives every other class.
  static const TClassRef& StaticClass() {
    const TClassRef* ref = classRef_.load(std::memory_order_acquire);
    return ref ? *ref : MakeStaticClass();
  }
  virtual const TClassRef& ClassType() const { return StaticClass(); }

  // Load forms: each reads this object's own data in one stream form. An
  // override calls its parent's form first, then reads its own fields in the
  // order its store operation writes them.
  virtual void Load(TObjectStream& /*stream*/) {}
  virtual void LoadWithOwner(TStreamableObject* /*owner*/, TObjectStream& /*stream*/) {}
  virtual void LoadXML(TObjectXMLStream& /*stream*/) {}
  virtual void Load16(TObjectStream& /*stream*/) {}
  virtual void LoadExt(TObjectStream& /*stream*/) {}
  virtual void LoadOwned(TStreamableObject* /*owner*/, TObjectStream& /*stream*/) {}
  virtual void LoadFromText(std::istream& /*text*/) {}

  // Store forms, the counterparts of the load forms.
  virtual void Store(TObjectStream& /*stream*/) const {}
  virtual void StoreXML(TObjectXMLStream& /*stream*/) const {}
  virtual void Store16(TObjectStream& /*stream*/) const {}
  virtual void StoreExt(TObjectStream& /*stream*/) const {}

  // What Put, Put16 and PutExt write after the class id: the store operation
  // of Form. A reader builds the class registered under the id, so a class
  // that shares the id of another registered class writes what that class reads.
  virtual void StoreTagged(TObjectStream& stream, TStoreForm form) const;

  // Emptiness protocol used before saving.
  virtual void RemoveEmptyItems() {}
  virtual void RemoveEmptyTail() {}
  virtual bool IsEmpty() const { return false; }
  virtual void Pack() {}

  // Copy protocol. A class with fields of its own creates Dest of its class
  // when Dest is null, calls its parent's GetCopy, then copies its fields.
  // The base class does nothing for a null Dest and raises "Class mismatch."
  // when Dest is not of this object's class.
  virtual void GetCopy(std::unique_ptr<TStreamableObject>& dest) const;

  std::string GetClassNameStr() const { return std::string(ClassType().Name()); }
  uint32_t GetRegistrationCode() const { return ClassType().GetRegistrationCode(); }
  uint32_t GetRegistrationCode16() const { return ClassType().GetRegistrationCode16(); }
  // A reader of Form builds this object's own class from its class id.
  bool IsReadBackAsItself(TStoreForm form) const;

 private:
  static const TClassRef& MakeStaticClass();
  static constinit inline std::atomic<const TClassRef*> classRef_{nullptr};
};

// A copy of Obj of its own class, through its GetCopy.
std::unique_ptr<TStreamableObject> CopyObject(const TStreamableObject& obj);

// The object as a T when its class is T or one derived from it, else null:
// the class table's test, far cheaper than a dynamic_cast in loops over lists.
// Always inlined: a call would cost as much as the test, and the loops over
// lists ask it for every item.
template <class T>
[[gnu::always_inline]] inline T* ClassCast(TStreamableObject* obj) {
  return obj && obj->ClassType().InheritsFrom(T::StaticClass()) ? static_cast<T*>(obj) : nullptr;
}
template <class T>
[[gnu::always_inline]] inline const T* ClassCast(const TStreamableObject* obj) {
  return obj && obj->ClassType().InheritsFrom(T::StaticClass()) ? static_cast<const T*>(obj) : nullptr;
}

struct TStreamRec {
  uint32_t Code;
  uint32_t Code16;
  const TClassRef* ClassRef;
};

// The program-wide registry of streamable classes, ordered by class id as
// unsigned numbers, without duplicates.
class TStreamRegistry {
 public:
  // Enters a class. Registering the same class again changes nothing; a
  // different class under a taken id raises EObjectStream -4.
  void Register(const TClassRef& cls);
  // The record of a class id, or null.
  const TStreamRec* Find(uint32_t code) const;
  // The first record in id order whose 16-bit id equals Code16, or null.
  const TStreamRec* Find16(uint32_t code16) const;
  const std::vector<TStreamRec>& Records() const { return records_; }
  void Clear() {
    records_.clear();
    ++generation_;
  }
  // Raised by every change of the records, so that a record kept by a reader
  // is known to be stale (records move when one is entered).
  uint64_t Generation() const { return generation_; }

 private:
  std::vector<TStreamRec> records_;
  uint64_t generation_ = 1;
};

// Inline: a stream reading objects checks the registry's generation for every one.
inline TStreamRegistry& StreamRegistry() {
  static TStreamRegistry registry;
  return registry;
}
inline void RegisterStreamable(const TClassRef& cls) { StreamRegistry().Register(cls); }

}  // namespace hqz
