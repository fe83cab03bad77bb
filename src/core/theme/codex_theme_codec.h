#pragma once

// The share string: one line of text that carries a theme between
// installations, "codex-theme-v1:" followed by a compact JSON object. Other
// installations read it byte for byte, so the writer's member order and
// number forms are fixed.

#include "core/theme/theme_config.h"

#include <stdexcept>
#include <variant>

namespace vantel::theme {

inline constexpr const char* kCodexThemePrefix = "codex-theme-v1:";

struct ThemeImportSuccess {
    ThemeConfig config;
};
struct ThemeImportFailure {
    QString message;  // shown to the user as it is
};
using ThemeImportResult = std::variant<ThemeImportSuccess, ThemeImportFailure>;

inline bool isSuccess(const ThemeImportResult& r) { return std::holds_alternative<ThemeImportSuccess>(r); }

// A shipped share string that does not decode: a defect of the program's data.
class ThemeFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace CodexThemeCodec {
QString encode(const ThemeConfig& config);
// Never throws for bad input: every problem is a failure with its message.
ThemeImportResult decode(const QString& text);
// The decoded configuration with the given id and name, built in; throws
// ThemeFormatError with the failure message.
ThemeConfig decodeBuiltIn(const QString& text, const QString& displayName, const QString& id);
}  // namespace CodexThemeCodec

}  // namespace vantel::theme
