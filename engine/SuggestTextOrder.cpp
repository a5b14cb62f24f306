#include "engine/SuggestTextOrder.h"

namespace keyloom::detail {
namespace {

// The suffix's text, groups joined by '-', one character at a time.
class TextCursor {
  public:
    explicit TextCursor(const TSuffix* s) : suffix_(s->groups > 0 ? s : nullptr) {}
    int Next() {
        if (suffix_ == nullptr) {
            return -1;
        }
        if (at_ < suffix_->group.size()) {
            return static_cast<unsigned char>(suffix_->group[at_++]);
        }
        suffix_ = suffix_->rest;
        at_ = 0;
        return suffix_ == nullptr ? -1 : '-';
    }

  private:
    const TSuffix* suffix_;
    std::size_t at_ = 0;
};

}  // namespace

std::string Text(const TSuffix& s) {
    std::string text;
    TextCursor cursor(&s);
    for (int c = cursor.Next(); c >= 0; c = cursor.Next()) {
        text += static_cast<char>(c);
    }
    return text;
}

}  // namespace keyloom::detail
