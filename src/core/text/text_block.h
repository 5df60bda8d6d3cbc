#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>

namespace hqz {

// N texts of an object that most objects leave blank, held in a block made
// at the first non-blank one: a blank object then carries one pointer, not
// N strings, which its making, reading and freeing would each touch.
template <std::size_t N>
class TTextBlock {
 public:
  using TTexts = std::array<std::string, N>;

  TTextBlock() = default;
  TTextBlock(const TTextBlock& other) : texts_(other.texts_ ? std::make_unique<TTexts>(*other.texts_) : nullptr) {}
  TTextBlock& operator=(const TTextBlock& other) {
    if (this != &other) texts_ = other.texts_ ? std::make_unique<TTexts>(*other.texts_) : nullptr;
    return *this;
  }
  TTextBlock(TTextBlock&&) noexcept = default;
  TTextBlock& operator=(TTextBlock&&) noexcept = default;

  const std::string& Get(std::size_t which) const { return texts_ ? (*texts_)[which] : Blank(); }
  void Set(std::size_t which, std::string text) {
    if (!texts_) {
      if (text.empty()) return;
      texts_ = std::make_unique<TTexts>();
    }
    (*texts_)[which] = std::move(text);
  }
  // Null while every text is blank.
  const TTexts* Texts() const { return texts_.get(); }

 private:
  static const std::string& Blank() {
    static const std::string blank;
    return blank;
  }
  std::unique_ptr<TTexts> texts_;
};

}  // namespace hqz
