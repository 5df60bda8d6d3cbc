/*
 * Keeps an XML tree in a pugixml document and moves objects and typed values in and out of it at
 * one shared cursor, Current. Writing an object looks up its class, appends an element, points
 * Current at it while the object stores its own fields, then puts Current back; reading finds the
 * class by the element's id, creates the object and lets it load from Current. Names and texts are
 * converted between code page 1250 and UTF-8 at the pugixml calls. A load replaces the whole tree,
 * so element handles taken earlier must not be used after it.
 */
#include "core/stream/xml_stream.h"

#include <charconv>
#include <pugixml.hpp>
#include <sstream>

#include "core/base/codepage.h"
#include "core/stream/object_stream.h"

namespace hqz {
namespace {

pugi::xml_node Node(pugi::xml_node_struct* n) { return pugi::xml_node(n); }

bool IsElement(const pugi::xml_node& n) { return n.type() == pugi::node_element; }

// Starts with n itself and passes over comments, text and the like; a null n, or a run of siblings
// without an element, gives a null node, which becomes a null handle in the callers.
pugi::xml_node FirstElement(pugi::xml_node n) {
  while (n && !IsElement(n)) n = n.next_sibling();
  return n;
}

// The class id of an object element: decimal, as a signed or an unsigned
// 32-bit number; false for anything else (a missing attribute included).
bool ParseRegCode(const std::string& text, uint32_t& code) {
  int64_t v = 0;
  const char* end = text.data() + text.size();
  // The 64-bit parse leaves room for both 32-bit ranges: "-1" and "4294967295" both end as code
  // 0xFFFFFFFF. Requiring ptr to reach the end rejects "12a", and from_chars itself takes no
  // leading space or plus sign.
  auto [ptr, ec] = std::from_chars(text.data(), end, v);
  if (text.empty() || ec != std::errc() || ptr != end || v < INT32_MIN || v > UINT32_MAX) return false;
  code = static_cast<uint32_t>(v);
  return true;
}

}  // namespace

// ---- nodes ----

std::string TXMLNode::Name() const { return node_ ? ToCp1250(Node(node_).name()) : std::string(); }

std::string TXMLNode::Text() const { return node_ ? ToCp1250(Node(node_).text().get()) : std::string(); }

bool TXMLNode::HasAttribute(std::string_view name) const {
  return node_ && Node(node_).attribute(ToUtf8(name).c_str());
}

std::string TXMLNode::Attribute(std::string_view name) const {
  if (!node_) return {};
  return ToCp1250(Node(node_).attribute(ToUtf8(name).c_str()).value());
}

// An existing attribute is overwritten rather than appended again, so setting a name twice leaves
// one attribute with the last value. On a null handle nothing happens.
void TXMLNode::SetAttribute(std::string_view name, std::string_view value) {
  if (!node_) return;
  pugi::xml_node n = Node(node_);
  const std::string key = ToUtf8(name);
  pugi::xml_attribute a = n.attribute(key.c_str());
  if (!a) a = n.append_attribute(key.c_str());
  a.set_value(ToUtf8(value).c_str());
}

TXMLNode TXMLNode::Parent() const {
  if (!node_) return {};
  pugi::xml_node p = Node(node_).parent();
  // The parent of the document element is pugixml's document node, which is not an element, so
  // climbing ends there with a null handle. NextNode relies on this to stop.
  return IsElement(p) ? TXMLNode(p.internal_object()) : TXMLNode();
}

TXMLNode TXMLNode::FirstChild() const {
  if (!node_) return {};
  return TXMLNode(FirstElement(Node(node_).first_child()).internal_object());
}

TXMLNode TXMLNode::NextSibling() const {
  if (!node_) return {};
  return TXMLNode(FirstElement(Node(node_).next_sibling()).internal_object());
}

TXMLNode TXMLNode::Child(std::string_view name) const {
  // The name is converted once and compared in UTF-8, which spares converting each child's name
  // back.
  const std::string key = ToUtf8(name);
  for (TXMLNode c = FirstChild(); c; c = c.NextSibling())
    if (key == Node(c.node_).name()) return c;
  return {};
}

int32_t TXMLNode::ChildCount() const {
  int32_t n = 0;
  for (TXMLNode c = FirstChild(); c; c = c.NextSibling()) ++n;
  return n;
}

TXMLNode TXMLNode::AppendChild(std::string_view name) {
  if (!node_) return {};
  return TXMLNode(Node(node_).append_child(ToUtf8(name).c_str()).internal_object());
}

// ---- stream ----

struct TObjectXMLStream::TDocument {
  pugi::xml_document doc;
  // Leaves a document that has its "Root" element, so Root() is not null after construction or
  // after a failed load.
  void Reset() {
    doc.reset();
    doc.append_child("Root");
  }
};

TObjectXMLStream::TObjectXMLStream() : doc_(std::make_unique<TDocument>()) {
  doc_->Reset();
  Current = Root();
}

// Defined here because unique_ptr needs the complete TDocument to delete it, and the header only
// declares that type.
TObjectXMLStream::~TObjectXMLStream() = default;

TXMLNode TObjectXMLStream::Root() const { return TXMLNode(doc_->doc.document_element().internal_object()); }

// Both loads end here, after pugixml has already dropped the old tree, so Current has to be set
// anew on either path. On failure the stream becomes an empty "Root" document again before the
// exception leaves, and can still be used.
void TObjectXMLStream::ParseResult(bool ok, const std::string& description, const std::string& source) {
  if (!ok) {
    doc_->Reset();
    Current = Root();
    source_.clear();
    throw EStreamError(Format(ToCp1250("Błąd w danych XML '%s': %s."), {source, description}));
  }
  // Kept for the message of GetXML, which may find damaged data long after the load.
  source_ = source;
  const TXMLNode root = Root();
  const TXMLNode first = root.FirstChild();
  Current = first ? first : root;
}

void TObjectXMLStream::LoadFromFile(const std::string& fileName) {
  const pugi::xml_parse_result r = doc_->doc.load_file(ToUtf8(fileName).c_str());
  ParseResult(static_cast<bool>(r), r.description(), fileName);
}

void TObjectXMLStream::LoadFromString(std::string_view xml) {
  // load_buffer parses a copy of its own, so the caller's text need not outlive the call.
  const pugi::xml_parse_result r = doc_->doc.load_buffer(xml.data(), xml.size());
  ParseResult(static_cast<bool>(r), r.description(), ToCp1250("pamięć"));
}

std::string TObjectXMLStream::SaveToString() const {
  std::ostringstream out;
  doc_->doc.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

void TObjectXMLStream::SaveToFile(const std::string& fileName) const {
  if (!doc_->doc.save_file(ToUtf8(fileName).c_str(), "\t", pugi::format_default, pugi::encoding_utf8))
    throw EWriteError(Format(ToCp1250("Nie można zapisać pliku '%s'."), {fileName}));
}

void TObjectXMLStream::PutXML(const TStreamableObject& obj) {
  const uint32_t code = obj.GetRegistrationCode();
  // Checked before anything is appended, so an unregistered class leaves the document unchanged.
  if (!StreamRegistry().Find(code)) throw EObjectStream(-9, {obj.ClassType().Name()});
  const TXMLNode saved = Current ? Current : Root();
  // The handle is copied because AppendChild is not const; the copy refers to the same element.
  TXMLNode element = TXMLNode(saved).AppendChild(obj.GetClassNameStr());
  element.SetAttribute("RegCode", std::to_string(code));
  // StoreXML writes under Current, so the new element must be current first. An object that stores
  // others through PutXML nests them the same way, each call putting back the Current it found.
  Current = element;
  try {
    obj.StoreXML(*this);
  } catch (...) {
    Current = saved;
    throw;
  }
  Current = saved;
}

std::unique_ptr<TStreamableObject> TObjectXMLStream::GetXML() {
  uint32_t code = 0;
  const std::string regCode = Current.Attribute("RegCode");
  if (!ParseRegCode(regCode, code))
    throw EReadError(
        Format(ToCp1250("Uszkodzone dane XML '%s': element '%s' ma atrybut RegCode '%s', który nie jest liczbą."),
               {source_, Current.Name(), regCode}));
  // The element's name plays no part in choosing the class; only the id does.
  const TStreamRec* rec = StreamRegistry().Find(code);
  if (!rec) throw EObjectStream(-6, {static_cast<int64_t>(code)});
  auto obj = rec->ClassRef->CreateInstance();
  if (!obj) throw EObjectStream(-7, {rec->ClassRef->Name()});
  // Counts the GetXML calls still in progress, one for each object being loaded inside another.
  // The limit keeps deeply nested data from exhausting the call stack.
  if (readDepth_ >= TObjectStream::kMaxReadDepth)
    throw EReadError(ToCp1250("Uszkodzone dane XML: zbyt głębokie zagnieżdżenie obiektów."));
  ++readDepth_;
  try {
    obj->LoadXML(*this);
  } catch (...) {
    // The count must fall on failure too, or later reads from this stream would reach the limit
    // too early.
    --readDepth_;
    throw;
  }
  --readDepth_;
  return obj;
}

// Finds or creates the value's element for all the WriteXML methods, which then set its text.
// Writing "A" twice under the same Current therefore leaves one element with the second value and
// type.
TXMLNode TObjectXMLStream::WriteValue(std::string_view name, std::string_view typ) {
  if (!Current) Current = Root();
  TXMLNode element = Current.Child(name);
  if (!element) element = Current.AppendChild(name);
  element.SetAttribute("Typ", typ);
  return element;
}

void TObjectXMLStream::WriteXMLString(std::string_view name, std::string_view value) {
  Node(WriteValue(name, "String").node_).text().set(ToUtf8(value).c_str());
}

void TObjectXMLStream::WriteXMLDouble(std::string_view name, double value) {
  Node(WriteValue(name, "Double").node_).text().set(value);
}

void TObjectXMLStream::WriteXMLInteger(std::string_view name, int32_t value) {
  Node(WriteValue(name, "Integer").node_).text().set(static_cast<int>(value));
}

void TObjectXMLStream::WriteXMLShortInt(std::string_view name, int8_t value) {
  // The cast selects the overload for int, so -5 is stored as the digits "-5" and not as a
  // character.
  Node(WriteValue(name, "ShortInt").node_).text().set(static_cast<int>(value));
}

void TObjectXMLStream::WriteXMLWord(std::string_view name, uint16_t value) {
  Node(WriteValue(name, "Word").node_).text().set(static_cast<unsigned>(value));
}

void TObjectXMLStream::WriteXMLByte(std::string_view name, uint8_t value) {
  Node(WriteValue(name, "Byte").node_).text().set(static_cast<unsigned>(value));
}

void TObjectXMLStream::WriteXMLBoolean(std::string_view name, bool value) {
  // pugixml writes a bool as "true" or "false", the same words BooleanText gives.
  Node(WriteValue(name, "Boolean").node_).text().set(value);
}

TXMLNode TObjectXMLStream::NextNode(const TXMLNode& node) {
  // In Root(A(B), C), the node after B is C: B has no next sibling, so the loop climbs to A, whose
  // sibling is C. From C it climbs to Root and then to null. Children of the starting node are not
  // visited.
  for (TXMLNode n = node; n; n = n.Parent())
    if (TXMLNode next = n.NextSibling()) return next;
  return {};
}

std::string TObjectXMLStream::BooleanText(bool value) { return value ? "true" : "false"; }

// The comparison is exact, so "True" or " 1" is refused; value is left untouched then.
bool TObjectXMLStream::TextToBoolean(std::string_view text, bool& value) {
  if (text == "true" || text == "1") {
    value = true;
  } else if (text == "false" || text == "0") {
    value = false;
  } else {
    return false;
  }
  return true;
}

}  // namespace hqz
