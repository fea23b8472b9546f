#pragma once
// Lines of text rendered once by SDL2_ttf and kept as GL textures, keyed by (text, pixel size).
// DejaVu Sans covers Latin, Turkish and Cyrillic; glyphs it lacks (Japanese) come from Noto Sans CJK.
// Needs a current GL context. Without any font it logs once and gives no lines.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace desktop {

struct TextLine {
  unsigned texture = 0;  // GL_R8 coverage; 0 for a line of nothing but spaces
  int width = 0;         // pixels
  int height = 0;        // pixels
  int baseline = 0;      // pixels from the top row to the baseline
  std::uint64_t lastUsed = 0;
};

struct FontMetrics {
  int ascent = 0;    // pixels above the baseline
  int lineSkip = 0;  // pixels from one baseline to the next
};

class TextCache {
 public:
  static constexpr int kMinSize = 4;               // pixels
  static constexpr int kMaxSize = 256;             // pixels
  static constexpr std::uint64_t kKeepFrames = 600;  // a line unused this long is dropped

  TextCache();
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  bool Available() const { return !latinPath_.empty() || !cjkPath_.empty(); }
  // nullptr for an empty line or when there is no font. Valid until the next EndFrame.
  const TextLine* Line(std::string_view utf8, int pixelSize);
  int Width(std::string_view utf8, int pixelSize);  // pixels, as Line draws it; 0 without a font
  // The lines `text` is drawn as in a box `maxWidth` pixels wide (0: no limit): its own line breaks
  // and the wraps that keep each line inside the box. Valid until the next EndFrame.
  const std::vector<std::string_view>& Layout(std::string_view text, int pixelSize, int maxWidth);
  FontMetrics Metrics(int pixelSize);
  // Drops every line, layout and font size not used since the last EndFrame. A resized window draws
  // its UI at new pixel sizes, so what the old size used would otherwise pile up with each resize.
  void DropUnused();
  void EndFrame();
  std::size_t Size() const { return lines_.size(); }
  std::size_t FontSizes() const { return fonts_.size(); }
  std::size_t Layouts() const { return layouts_.size(); }

 private:
  struct Fonts {
    TTF_Font* latin = nullptr;
    TTF_Font* cjk = nullptr;
    std::uint64_t lastUsed = 0;
  };
  struct Key {
    std::string text;
    int size;
  };
  struct KeyView {
    std::string_view text;
    int size;
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(const KeyView& k) const;
    std::size_t operator()(const Key& k) const { return (*this)(KeyView{k.text, k.size}); }
  };
  struct KeyEqual {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return a.size == b.size && std::string_view(a.text) == std::string_view(b.text);
    }
  };

  struct Wrapped {
    std::vector<std::string_view> lines;  // views into the map's key
    std::uint64_t lastUsed = 0;
  };

  Fonts* FontsAt(int size);
  void Drop(std::uint64_t unusedSince);  // everything last used before that frame
  bool Render(std::string_view utf8, Fonts& fonts, TextLine* out);

  bool ttfStarted_ = false;
  std::string latinPath_;
  std::string cjkPath_;
  std::map<int, Fonts> fonts_;
  std::unordered_map<Key, TextLine, KeyHash, KeyEqual> lines_;
  std::unordered_map<std::string, Wrapped> layouts_;  // key: size and width in 8 bytes, then the text
  std::uint64_t frame_ = 1;
  std::string layoutKey_;              // scratch: the key being looked up
  std::string run_;                    // scratch: one font's run of the line, NUL-terminated for SDL_ttf
  std::vector<unsigned char> pixels_;  // scratch: the composed line's coverage
};

}  // namespace desktop
