/*
 * Splits UTF-8 text into runs by font, draws the runs with SDL_ttf into one single-channel GL
 * texture per line, and caches the lines, the wrapped layouts and the open fonts. Drawing,
 * measuring and wrapping share one run splitter and one table of fonts per clamped size, so a
 * measured width is built from the same runs as the drawn line. Each cache entry carries the frame
 * number of its last use. EndFrame advances that number and now and then drops entries that have
 * gone stale. A GL context must be current when lines are built, dropped or destroyed.
 */
#include "frontend/desktop/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <functional>

#include "engine/ui/TextWrap.h"
#include "frontend/desktop/GlApi.h"

namespace desktop {
namespace {

// Tried in order, and the first path that opens wins; the entries are the same font file in
// different install directories.
const char* const kLatinFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
};
const char* const kCjkFonts[] = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/google-noto-cjk/NotoSansCJK-Regular.ttc",
};

// An empty result means that no path could be opened. Available tests the stored paths for exactly
// that, so nothing else records a missing font.
template <std::size_t N>
std::string FirstExisting(const char* const (&paths)[N]) {
  for (const char* path : paths) {
    if (SDL_RWops* f = SDL_RWFromFile(path, "rb")) {
      SDL_RWclose(f);
      return path;
    }
  }
  return {};
}

// Decodes one UTF-8 sequence at s[i], advancing i; a broken byte reads as U+FFFD.
std::uint32_t NextCodepoint(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i++]);
  if (b0 < 0x80) return b0;
  // The lead byte gives the number of continuation bytes; a stray continuation byte (0x80 to 0xBF)
  // gives -1 and uses up just itself.
  int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : -1;
  if (extra < 0) return 0xFFFD;
  // Masks the length bits off the lead byte. For C4 B0, extra is 1 and the mask 0x1F, so cp starts
  // as 0x04 and becomes 0x04 << 6 | 0x30 = 0x130, the dotted capital I.
  std::uint32_t cp = b0 & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    // A sequence cut short leaves i on the byte that broke it, so the next call decodes that byte
    // afresh instead of swallowing it.
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return cp;
}

// Calls fn(font, run) for each stretch of `utf8` that one font draws, spaces riding with their run;
// at most kMaxRuns, the last taking the rest of the line so nothing is ever dropped.
constexpr int kMaxRuns = 64;
template <class Fn>
void ForEachRun(std::string_view utf8, TTF_Font* latin, TTF_Font* cjk, Fn&& fn) {
  int runs = 0;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::size_t runStart = i;
    TTF_Font* font = nullptr;
    while (i < utf8.size()) {
      std::size_t next = i;
      const std::uint32_t cp = NextCodepoint(utf8, next);
      TTF_Font* pick = latin;
      // Latin is the default, also for characters neither font has; CJK is picked just for what
      // Latin lacks and CJK provides. ASCII skips the glyph lookups.
      if (cjk && cp > 0x7F && !TTF_GlyphIsProvided32(latin, cp) && TTF_GlyphIsProvided32(cjk, cp)) pick = cjk;
      // "EXIT 出口" gives "EXIT " and "出口": a space never ends a run. Once 63 runs are out this test
      // stays false, so run 64 reaches the end of the text and Render's fixed array cannot
      // overflow.
      if (font && pick != font && cp != ' ' && runs < kMaxRuns - 1) break;
      if (!font) font = pick;
      i = next;
    }
    ++runs;
    fn(font, utf8.substr(runStart, i - runStart));
  }
}

}  // namespace

// Both key types hash through here, so a lookup by view finds an entry stored with an owned
// string, without building a string first. The multiplication spreads small sizes over the high
// bits, keeping one text at several sizes apart.
std::size_t TextCache::KeyHash::operator()(const KeyView& k) const {
  return std::hash<std::string_view>()(k.text) ^ (static_cast<std::size_t>(k.size) * 0x9E3779B97F4A7C15ull);
}

TextCache::TextCache() {
  if (TTF_Init() != 0) {
    SDL_Log("text: SDL_ttf does not start (%s); no text will be drawn", TTF_GetError());
    return;
  }
  // Set only after TTF_Init succeeds, so the destructor calls TTF_Quit just when there is
  // something to undo.
  ttfStarted_ = true;
  latinPath_ = FirstExisting(kLatinFonts);
  cjkPath_ = FirstExisting(kCjkFonts);
  if (latinPath_.empty() && cjkPath_.empty())
    SDL_Log("text: neither DejaVu Sans nor Noto Sans CJK is installed; no text will be drawn");
  else if (latinPath_.empty())
    SDL_Log("text: DejaVu Sans is not installed; using Noto Sans CJK for everything");
  else if (cjkPath_.empty())
    SDL_Log("text: Noto Sans CJK is not installed; Japanese will show as boxes");
}

TextCache::~TextCache() {
  for (auto& [key, line] : lines_)
    if (line.texture) gl.DeleteTextures(1, &line.texture);
  // Fonts must be closed before TTF_Quit. The two pointers of an entry are never the same font,
  // because FontsAt clears the duplicate, so nothing is closed twice.
  for (auto& [size, f] : fonts_) {
    if (f.latin) TTF_CloseFont(f.latin);
    if (f.cjk) TTF_CloseFont(f.cjk);
  }
  if (ttfStarted_) TTF_Quit();
}

TextCache::Fonts* TextCache::FontsAt(int size) {
  if (!Available()) return nullptr;
  auto it = fonts_.find(size);
  if (it != fonts_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  Fonts f;
  if (!latinPath_.empty()) f.latin = TTF_OpenFont(latinPath_.c_str(), size);
  if (!cjkPath_.empty()) f.cjk = TTF_OpenFontIndex(cjkPath_.c_str(), size, 0);  // face 0 is the Japanese one
  // With no Latin font the CJK one takes its slot, so callers can rely on latin being set whenever
  // FontsAt returns an entry.
  if (!f.latin) f.latin = f.cjk;
  if (!f.latin) {
    SDL_Log("text: cannot open a font at %d px (%s)", size, TTF_GetError());
    // Clearing both paths turns Available false from here on, so the failure is logged once rather
    // than for each later text.
    latinPath_.clear();
    cjkPath_.clear();
    return nullptr;
  }
  if (f.cjk == f.latin) f.cjk = nullptr;
  f.lastUsed = frame_;
  return &fonts_.emplace(size, f).first->second;
}

FontMetrics TextCache::Metrics(int pixelSize) {
  // Sizes are clamped as in Line and Width: 300 becomes 256 and shares its fonts. The figures come
  // from the latin slot alone, so a line with a CJK run may be taller than they say.
  Fonts* f = FontsAt(std::clamp(pixelSize, kMinSize, kMaxSize));
  if (!f) return {};
  return {TTF_FontAscent(f->latin), TTF_FontLineSkip(f->latin)};
}

const TextLine* TextCache::Line(std::string_view utf8, int pixelSize) {
  if (utf8.empty()) return nullptr;
  const int size = std::clamp(pixelSize, kMinSize, kMaxSize);
  auto it = lines_.find(KeyView{utf8, size});
  if (it == lines_.end()) {
    Fonts* fonts = FontsAt(size);
    if (!fonts) return nullptr;
    TextLine line;
    if (!Render(utf8, *fonts, &line)) return nullptr;
    // Map nodes stay put when the table grows, so pointers handed out earlier survive this
    // insertion. A line without a texture is stored too and is not rendered again.
    it = lines_.emplace(Key{std::string(utf8), size}, line).first;
  }
  it->second.lastUsed = frame_;
  return &it->second;
}

int TextCache::Width(std::string_view utf8, int pixelSize) {
  Fonts* fonts = utf8.empty() ? nullptr : FontsAt(std::clamp(pixelSize, kMinSize, kMaxSize));
  if (!fonts) return 0;
  int width = 0;
  // Runs are measured one by one and added up, as Render adds up surface widths. A run that cannot
  // be measured counts as zero.
  ForEachRun(utf8, fonts->latin, fonts->cjk, [&](TTF_Font* font, std::string_view run) {
    run_.assign(run);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, run_.c_str(), &w, &h) == 0) width += w;
  });
  return width;
}

const std::vector<std::string_view>& TextCache::Layout(std::string_view text, int pixelSize, int maxWidth) {
  // A negative width is stored as 0, so both share an entry. The fixed 8-byte head keeps size and
  // width from running into the text that follows.
  const std::int32_t head[2] = {pixelSize, std::max(0, maxWidth)};
  layoutKey_.assign(reinterpret_cast<const char*>(head), sizeof head);
  layoutKey_.append(text);
  auto it = layouts_.find(layoutKey_);
  if (it == layouts_.end()) {
    // Inserted before wrapping, because the lines are views and must point into the key the map
    // owns, not into the caller's text or the scratch key.
    it = layouts_.emplace(layoutKey_, Wrapped{}).first;
    const std::string_view stored = std::string_view(it->first).substr(sizeof head);
    engine::WrapText(stored, static_cast<float>(head[1]),
                     [&](std::string_view piece) { return static_cast<float>(Width(piece, pixelSize)); },
                     it->second.lines);
  }
  it->second.lastUsed = frame_;
  return it->second.lines;
}

bool TextCache::Render(std::string_view utf8, Fonts& fonts, TextLine* out) {
  // Render each font's run, then lay the runs side by side on a shared baseline.
  struct Run {
    SDL_Surface* surface;
    int ascent;
  };
  Run runs[kMaxRuns];
  int runCount = 0;
  int ascent = 0, descent = 0, width = 0;
  ForEachRun(utf8, fonts.latin, fonts.cjk, [&](TTF_Font* font, std::string_view run) {
    run_.assign(run);
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, run_.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return;  // nothing drawable in this run (e.g. only spaces on some versions)
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!argb) return;
    const int a = TTF_FontAscent(font);
    runs[runCount++] = {argb, a};
    // With runs of ascent 20, height 25 and ascent 24, height 30, the line gets ascent 24, descent
    // 6 and height 30; the first run then starts at row 4.
    ascent = std::max(ascent, a);
    descent = std::max(descent, argb->h - a);
    width += argb->w;
  });
  out->width = width;
  out->height = ascent + descent;
  out->baseline = ascent;
  out->texture = 0;
  if (width > 0 && out->height > 0) {
    // Zeroed each time, since the buffer is reused and runs shorter than the line leave rows that
    // nothing writes.
    pixels_.assign(static_cast<std::size_t>(width) * out->height, 0);
    int x = 0;
    for (int r = 0; r < runCount; ++r) {
      SDL_Surface* s = runs[r].surface;
      const int top = ascent - runs[r].ascent;
      SDL_LockSurface(s);
      for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(s->pixels) + y * s->pitch);
        unsigned char* dst = &pixels_[static_cast<std::size_t>(top + y) * width + x];
        // The text is rendered in white, so its shape is in the alpha, the top byte of an ARGB8888
        // pixel.
        for (int px = 0; px < s->w; ++px) dst[px] = static_cast<unsigned char>(row[px] >> 24);
      }
      SDL_UnlockSurface(s);
      x += s->w;
    }
    gl.GenTextures(1, &out->texture);
    gl.BindTexture(GL_TEXTURE_2D, out->texture);
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, out->height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels_.data());
    // There is one mipmap level, and GL's default minifying filter would need the rest.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  for (int r = 0; r < runCount; ++r) SDL_FreeSurface(runs[r].surface);
  return true;
}

void TextCache::Drop(std::uint64_t unusedSince) {
  // Layouts own no GL objects, so erasing is enough; a line's texture must be deleted before its
  // entry goes.
  std::erase_if(layouts_, [&](const auto& entry) { return entry.second.lastUsed < unusedSince; });
  for (auto it = lines_.begin(); it != lines_.end();) {
    if (it->second.lastUsed < unusedSince) {
      if (it->second.texture) gl.DeleteTextures(1, &it->second.texture);
      it = lines_.erase(it);
    } else {
      ++it;
    }
  }
  // A face per pixel size, the CJK one a few megabytes: sizes nothing draws any more are closed too.
  for (auto it = fonts_.begin(); it != fonts_.end();) {
    if (it->second.lastUsed < unusedSince) {
      if (it->second.cjk) TTF_CloseFont(it->second.cjk);
      if (it->second.latin) TTF_CloseFont(it->second.latin);
      it = fonts_.erase(it);
    } else {
      ++it;
    }
  }
}

// Entries used in the current frame carry frame_ itself and fail the strict comparison, so they
// stay.
void TextCache::DropUnused() { Drop(frame_); }

void TextCache::EndFrame() {
  ++frame_;
  // The second test also keeps the unsigned subtraction below from wrapping. The first sweep comes
  // at frame 660 and drops what was last used before frame 60.
  if (frame_ % 60 != 0 || frame_ <= kKeepFrames) return;
  Drop(frame_ - kKeepFrames);
}

}  // namespace desktop
