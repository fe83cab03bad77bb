// The presets shipped as share strings, exactly as a user would paste them.

#include "core/theme/theme_preset.h"

namespace vantel::theme {

namespace {
struct SharedPreset {
    ThemePresetId id;
    ThemeVariant variant;
    const char* text;
};

const SharedPreset kShared[] = {
        {ThemePresetId::absolutely, ThemeVariant::light,
         R"~(codex-theme-v1:{"codeThemeId":"absolutely","theme":{"accent":"#cc7d5e","contrast":45,"fonts":{"code":null,"ui":null},"ink":"#2d2d2b","opaqueWindows":false,"semanticColors":{"diffAdded":"#00c853","diffRemoved":"#ff5f38","skill":"#cc7d5e"},"surface":"#f9f9f7"},"variant":"light"})~"},
        {ThemePresetId::absolutely, ThemeVariant::dark,
         R"~(codex-theme-v1:{"codeThemeId":"absolutely","theme":{"accent":"#cc7d5e","contrast":50,"fonts":{"code":"\"SFMono-Medium\"","ui":null},"ink":"#f9f9f7","opaqueWindows":false,"semanticColors":{"diffAdded":"#00c853","diffRemoved":"#ff5f38","skill":"#cc7d5e"},"surface":"#2d2d2b"},"variant":"dark"})~"},
        {ThemePresetId::catppuccin, ThemeVariant::light,
         R"~(codex-theme-v1:{"codeThemeId":"catppuccin","theme":{"accent":"#8839ef","contrast":45,"fonts":{"code":null,"ui":null},"ink":"#4c4f69","opaqueWindows":false,"semanticColors":{"diffAdded":"#40a02b","diffRemoved":"#d20f39","skill":"#8839ef"},"surface":"#eff1f5"},"variant":"light"})~"},
        {ThemePresetId::catppuccin, ThemeVariant::dark,
         R"~(codex-theme-v1:{"codeThemeId":"catppuccin","theme":{"accent":"#cba6f7","contrast":50,"fonts":{"code":"\"SFMono-Medium\"","ui":null},"ink":"#cdd6f4","opaqueWindows":false,"semanticColors":{"diffAdded":"#a6e3a1","diffRemoved":"#f38ba8","skill":"#cba6f7"},"surface":"#1e1e2e"},"variant":"dark"})~"},
        {ThemePresetId::ayu, ThemeVariant::dark,
         R"~(codex-theme-v1:{"codeThemeId":"ayu","theme":{"accent":"#e6b450","contrast":50,"fonts":{"code":"\"SFMono-Medium\"","ui":null},"ink":"#bfbdb6","opaqueWindows":false,"semanticColors":{"diffAdded":"#7fd962","diffRemoved":"#ea6c73","skill":"#cda1fa"},"surface":"#0b0e14"},"variant":"dark"})~"},
        {ThemePresetId::codex, ThemeVariant::light,
         R"~(codex-theme-v1:{"codeThemeId":"codex","theme":{"accent":"#0169cc","contrast":45,"fonts":{"code":null,"ui":null},"ink":"#0d0d0d","opaqueWindows":false,"semanticColors":{"diffAdded":"#00a240","diffRemoved":"#e02e2a","skill":"#751ed9"},"surface":"#ffffff"},"variant":"light"})~"},
        {ThemePresetId::codex, ThemeVariant::dark,
         R"~(codex-theme-v1:{"codeThemeId":"codex","theme":{"accent":"#0169cc","contrast":50,"fonts":{"code":"\"SFMono-Medium\"","ui":null},"ink":"#fcfcfc","opaqueWindows":false,"semanticColors":{"diffAdded":"#00a240","diffRemoved":"#e02e2a","skill":"#b06dff"},"surface":"#111111"},"variant":"dark"})~"},
        {ThemePresetId::github, ThemeVariant::light,
         R"~(codex-theme-v1:{"codeThemeId":"github","theme":{"accent":"#0969da","contrast":45,"fonts":{"code":null,"ui":null},"ink":"#1f2328","opaqueWindows":false,"semanticColors":{"diffAdded":"#1a7f37","diffRemoved":"#cf222e","skill":"#8250df"},"surface":"#ffffff"},"variant":"light"})~"},
        {ThemePresetId::github, ThemeVariant::dark,
         R"~(codex-theme-v1:{"codeThemeId":"github","theme":{"accent":"#1f6feb","contrast":50,"fonts":{"code":"\"SFMono-Medium\"","ui":null},"ink":"#e6edf3","opaqueWindows":false,"semanticColors":{"diffAdded":"#3fb950","diffRemoved":"#f85149","skill":"#bc8cff"},"surface":"#0d1117"},"variant":"dark"})~"},
        {ThemePresetId::dracula, ThemeVariant::dark,
         R"~(codex-theme-v1:{"codeThemeId":"dracula","theme":{"accent":"#ff79c6","contrast":50,"fonts":{"code":"\"SFMono-Medium\"","ui":null},"ink":"#f8f8f2","opaqueWindows":false,"semanticColors":{"diffAdded":"#50fa7b","diffRemoved":"#ff5555","skill":"#ff79c6"},"surface":"#282a36"},"variant":"dark"})~"},
        {ThemePresetId::notion, ThemeVariant::light,
         R"~(codex-theme-v1:{"codeThemeId":"notion","theme":{"accent":"#3183d8","contrast":45,"fonts":{"code":null,"ui":null},"ink":"#37352f","opaqueWindows":true,"semanticColors":{"diffAdded":"#008000","diffRemoved":"#a31515","skill":"#0000ff"},"surface":"#ffffff"},"variant":"light"})~"},
        {ThemePresetId::notion, ThemeVariant::dark,
         R"~(codex-theme-v1:{"codeThemeId":"notion","theme":{"accent":"#3183d8","contrast":50,"fonts":{"code":null,"ui":null},"ink":"#d9d9d8","opaqueWindows":true,"semanticColors":{"diffAdded":"#4ec9b0","diffRemoved":"#fa423e","skill":"#3183d8"},"surface":"#191919"},"variant":"dark"})~"},
        {ThemePresetId::matrix, ThemeVariant::dark,
         R"~(codex-theme-v1:{"codeThemeId":"matrix","theme":{"accent":"#1eff5a","contrast":50,"fonts":{"code":null,"ui":"ui-monospace, \"SFMono-Regular\", \"SF Mono\", Menlo, Consolas, \"Liberation Mono\", monospace"},"ink":"#b8ffca","opaqueWindows":true,"semanticColors":{"diffAdded":"#1eff5a","diffRemoved":"#fa423e","skill":"#1eff5a"},"surface":"#040805"},"variant":"dark"})~"},
        {ThemePresetId::linear, ThemeVariant::light,
         R"~(codex-theme-v1:{"codeThemeId":"linear","theme":{"accent":"#5e6ad2","contrast":45,"fonts":{"code":null,"ui":"Inter"},"ink":"#1b1b1b","opaqueWindows":true,"semanticColors":{"diffAdded":"#52a450","diffRemoved":"#c94446","skill":"#8160d8"},"surface":"#fcfcfd"},"variant":"light"})~"},
        {ThemePresetId::linear, ThemeVariant::dark,
         R"~(codex-theme-v1:{"codeThemeId":"linear","theme":{"accent":"#606acc","contrast":50,"fonts":{"code":null,"ui":"Inter"},"ink":"#e3e4e6","opaqueWindows":true,"semanticColors":{"diffAdded":"#69c967","diffRemoved":"#ff7e78","skill":"#c2a1ff"},"surface":"#0f0f11"},"variant":"dark"})~"},
        {ThemePresetId::vercel, ThemeVariant::light,
         R"~(codex-theme-v1:{"codeThemeId":"vercel","theme":{"accent":"#006aff","contrast":40,"fonts":{"code":"\"Geist Mono\", ui-monospace, \"SFMono-Regular\"","ui":"Geist, Inter"},"ink":"#171717","opaqueWindows":true,"semanticColors":{"diffAdded":"#28A948","diffRemoved":"#EB001D","skill":"#A100F8"},"surface":"#ffffff"},"variant":"light"})~"},
        {ThemePresetId::vercel, ThemeVariant::dark,
         R"~(codex-theme-v1:{"codeThemeId":"vercel","theme":{"accent":"#006efe","contrast":50,"fonts":{"code":"\"Geist Mono\", ui-monospace, \"SFMono-Regular\"","ui":"Geist, Inter"},"ink":"#ededed","opaqueWindows":true,"semanticColors":{"diffAdded":"#00AD3A","diffRemoved":"#F13342","skill":"#9540D5"},"surface":"#000000"},"variant":"dark"})~"},
};
}  // namespace

QString SharedCodexPresets::shareString(ThemePresetId id, ThemeVariant variant)
{
    for (const auto& p : kShared)
        if (p.id == id && p.variant == variant)
            return QString::fromUtf8(p.text);
    return {};
}

}  // namespace vantel::theme
