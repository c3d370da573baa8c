// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

#include "win32/fonts.h"

#include <cwchar>

namespace {

// A screen device context with a font selected, given back when done.
class FontDc {
public:
    explicit FontDc(HFONT font)
        : dc_(GetDC(nullptr))
        , previous_(SelectObject(dc_, font))
    {
    }
    ~FontDc()
    {
        SelectObject(dc_, previous_);
        ReleaseDC(nullptr, dc_);
    }
    FontDc(const FontDc&) = delete;
    FontDc& operator=(const FontDc&) = delete;

    HDC get() const { return dc_; }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

} // namespace

UniqueFont arialFont(int pointSize, int dpi, bool bold)
{
    LOGFONTW font{};
    // A negative height asks for the character height, internal leading excluded.
    font.lfHeight = -MulDiv(pointSize, dpi, 72);
    font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = CLEARTYPE_QUALITY;
    wcscpy(font.lfFaceName, L"Arial");
    return UniqueFont(CreateFontIndirectW(&font));
}

UniqueFont messageFont(int dpi)
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0,
                                   static_cast<UINT>(dpi)) == FALSE) {
        return UniqueFont(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    }
    return UniqueFont(CreateFontIndirectW(&metrics.lfMessageFont));
}

int lineHeight(HFONT font)
{
    const FontDc dc(font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc.get(), &metrics);
    return metrics.tmHeight;
}

SIZE textSize(HFONT font, std::wstring_view text, int maxWidth)
{
    const FontDc dc(font);
    // A label sizing itself to an empty caption keeps one line's height.
    const std::wstring_view measured = text.empty() ? std::wstring_view(L" ") : text;
    RECT bounds{0, 0, maxWidth, 0};
    UINT format = DT_CALCRECT | DT_NOPREFIX | DT_LEFT | DT_EXPANDTABS;
    if (maxWidth > 0) {
        format |= DT_WORDBREAK;
    }
    DrawTextW(dc.get(), measured.data(), static_cast<int>(measured.size()), &bounds, format);
    return {bounds.right - bounds.left, bounds.bottom - bounds.top};
}
