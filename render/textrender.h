#pragma once

#include "app/settings/homefolder.h"
#include "program/programitem.h"
#include "render/onelinegeometry.h"
#include "render/textpreview.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// A text item as one picture per cross model. Every change of the item's
// text renders the ten models of renderedModelCodes() in order and writes one
// file each, named by modelPictureFile(item.dirstr, model) and resolved
// against the home folder. One-line texts are drawn with Arial (or its
// metric twin Liberation Sans), two-line texts with the pixel fonts.
//
// Item fields read: datastring (the text; two-line: lines joined by CR LF),
// Font5x7 (two-line), fontsize (size code 9, 12, 16, 17 = outline),
// showlab_1 (font code: 160 draws bold), fontbold (low four bits), fontItalic,
// fontunderline, dirstr, and for the preview inmodeint, stoptime, inspeed.
// The editor sets the text and the style flags in the item before calling.

struct TextRenderContext {
    HomeFolder home;
    // The crosses chosen for sending decide the width limit.
    ChosenCrosses crosses = ChosenCrosses::AllLarge;
};

struct RenderedPicture {
    QString modelCode;
    QSize size;
    QString file; // the name as the item gives it (relative to the home folder unless full)
};

// A one-line text too wide for the limit of its own model family.
struct WidthRefusal {
    QString modelCode;
    int textWidth = 0;
    int limit = 0;
};

// What the editor's text field must become after a render.
struct TextFieldUpdate {
    enum class Limit {
        Keep,   // the field's length limit stays as it is
        Remove, // the whole text fitted: no length limit
        Set,    // the last character was refused: the limit is `maxLength`
    };
    QString text; // the field's text (without the refused character)
    Limit limit = Limit::Keep;
    int maxLength = 0;
    bool caretToEnd = false;
};

// One model's render.
struct ModelRender {
    std::optional<RenderedPicture> picture;  // written
    std::optional<WidthRefusal> refusal;     // refused: nothing written, the render stops
    QString error;                           // the file could not be written
    bool wholeTextFitted = false;            // one-line: the text was not cut
    std::optional<TextPreviewStart> preview; // the preview restarts from this
};

struct TextRenderOutcome {
    std::vector<RenderedPicture> pictures; // in render order
    std::optional<WidthRefusal> refusal;   // the model where the render stopped
    QStringList errors;                    // files that could not be written, with the reason
    std::optional<TextFieldUpdate> field;  // nothing: the field stays as it is
    QStringList shownLines;                // two-line: the centred lines the line field shows
    // Every restart of the preview, in order: one-line texts restart it once,
    // from LD0 (entry effects 1 to 4 only); two-line texts at every model.
    // The player applies them in order; the last one is what stays.
    std::vector<TextPreviewStart> previewStarts;
};

TextRenderOutcome RenderTextItem(const ProgramItem &item, const TextRenderContext &context);
ModelRender RenderOneLineText(const ProgramItem &item, const QString &modelCode,
                              const TextRenderContext &context);
ModelRender RenderTwoLineText(const ProgramItem &item, const QString &modelCode,
                              const TextRenderContext &context);

// RenderTwoLineText with the preview start given: after the LD0 picture is
// written, every later model restarts the preview from the same picture, so
// RenderTextItem reads the file once.
ModelRender renderTwoLineModel(const ProgramItem &item, const QString &modelCode,
                               const TextRenderContext &context,
                               const std::optional<TextPreviewStart> &ld0Preview);
