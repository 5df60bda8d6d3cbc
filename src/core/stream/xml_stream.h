#pragma once
// The XML counterpart of the object stream: a document whose root element is
// "Root", with a current node under which objects are written as elements
// named after their class (attribute "RegCode": the class id) and typed values
// as child elements carrying their type name (attribute "Typ").
//
// The document holds UTF-8; every name and text crossing this interface is
// engine text (code page 1250) and is converted here.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/objects/streamable.h"

namespace pugi {
struct xml_node_struct;
}

namespace hqz {

// A handle to an element of a TObjectXMLStream's document (not owned; valid
// while the document lives). A default handle is null.
class TXMLNode {
 public:
  TXMLNode() = default;
  explicit operator bool() const { return node_ != nullptr; }
  bool operator==(const TXMLNode& other) const { return node_ == other.node_; }

  std::string Name() const;
  // The text content.
  std::string Text() const;
  bool HasAttribute(std::string_view name) const;
  // The attribute's value; empty when absent.
  std::string Attribute(std::string_view name) const;
  void SetAttribute(std::string_view name, std::string_view value);

  // Element navigation (other kinds of nodes are passed over).
  TXMLNode Parent() const;
  TXMLNode FirstChild() const;
  TXMLNode NextSibling() const;
  // The first child element of that name, or null.
  TXMLNode Child(std::string_view name) const;
  int32_t ChildCount() const;
  // Appends a child element and gives it.
  TXMLNode AppendChild(std::string_view name);

 private:
  friend class TObjectXMLStream;
  explicit TXMLNode(pugi::xml_node_struct* node) : node_(node) {}
  pugi::xml_node_struct* node_ = nullptr;
};

class TObjectXMLStream {
 public:
  // An empty document with the root element "Root"; Current is the root.
  TObjectXMLStream();
  ~TObjectXMLStream();
  TObjectXMLStream(const TObjectXMLStream&) = delete;
  TObjectXMLStream& operator=(const TObjectXMLStream&) = delete;

  // The node under which writing adds elements and from which reading takes them.
  TXMLNode Current;
  // The document element.
  TXMLNode Root() const;

  // Loads a document; Current becomes the root's first child element, or the
  // root when it has none. A file that cannot be read or parsed raises
  // EStreamError naming it.
  void LoadFromFile(const std::string& fileName);
  // The same for a document held in memory (UTF-8 XML text).
  void LoadFromString(std::string_view xml);
  // The document as UTF-8 XML text, and written to a file; they stand in for
  // the XML library's own save operations.
  std::string SaveToString() const;
  void SaveToFile(const std::string& fileName) const;

  // Writes Obj as an element under Current: its class name, "RegCode" and
  // what its StoreXML writes. An unregistered class raises EObjectStream -9.
  void PutXML(const TStreamableObject& obj);
  // Reads the object element at Current: a missing "RegCode", or one that is
  // not a number, is damaged data and raises EReadError naming the file (or
  // the memory) the document came from; an unregistered one EObjectStream -6.
  std::unique_ptr<TStreamableObject> GetXML();

  // Typed values: a child element of Current named Name holding the value,
  // with "Typ" naming the type; an element of that name is reused.
  void WriteXMLString(std::string_view name, std::string_view value);
  void WriteXMLDouble(std::string_view name, double value);
  void WriteXMLInteger(std::string_view name, int32_t value);
  void WriteXMLShortInt(std::string_view name, int8_t value);
  void WriteXMLWord(std::string_view name, uint16_t value);
  void WriteXMLByte(std::string_view name, uint8_t value);
  void WriteXMLBoolean(std::string_view name, bool value);

  // The element after Node's subtree in document order: its next sibling, or
  // the next sibling of its nearest ancestor that has one; null at the end.
  static TXMLNode NextNode(const TXMLNode& node);

  // The Boolean text the stream writes ("true", "false"), and its reading:
  // false when Text is not such a text (also "1" and "0").
  static std::string BooleanText(bool value);
  static bool TextToBoolean(std::string_view text, bool& value);

 private:
  struct TDocument;
  std::unique_ptr<TDocument> doc_;
  TXMLNode WriteValue(std::string_view name, std::string_view typ);
  void ParseResult(bool ok, const std::string& description, const std::string& source);
  // The file name the document was loaded from, "pamięć" for memory; empty for a new document.
  std::string source_;
  // How deeply the objects being read nest; bounded like the binary stream's.
  int readDepth_ = 0;
};

}  // namespace hqz
