/*
 * Renders a text item for each model in renderedModelCodes() and gathers the written pictures,
 * write errors and preview starts into one outcome. A width refusal at any model stops the loop
 * and takes back the last typed character through the field update. Otherwise two-line items get
 * their field trimmed and their lines centred. One-line items lose their length limit when some
 * model fitted the whole text.
 */
#include "render/textrender.h"

#include "render/twolinelayout.h"

#include "program/textpicturefiles.h"

namespace {

// The editor field after a two-line render: only its first two lines stay.
TextFieldUpdate twoLineField(const QString &text)
{
    const QStringList lines = twoLineTexts(text);
    TextFieldUpdate field;
    // The field is rewritten only past one line break, so a text with a third line keeps just its
    // first two.
    field.text = text.count(QLatin1Char('\n')) > 1 ? lines.join(QStringLiteral("\r\n")) : text;
    return field;
}

// The last character is taken back: the field keeps the text without it and
// accepts no more characters than that.
TextFieldUpdate refusedField(const QString &text)
{
    TextFieldUpdate field;
    field.text = text.left(text.size() - 1);
    // If the removed unit was the low half of a surrogate pair, the high half goes too, so an
    // emoji is removed whole.
    if (text.size() >= 2 && text.at(text.size() - 1).isLowSurrogate() &&
        text.at(text.size() - 2).isHighSurrogate())
        field.text.chop(1);
    field.limit = TextFieldUpdate::Limit::Set;
    // The limit equals the remaining length, so the field takes no more characters.
    field.maxLength = static_cast<int>(field.text.size());
    field.caretToEnd = true;
    return field;
}

} // namespace

TextRenderOutcome RenderTextItem(const ProgramItem &item, const TextRenderContext &context)
{
    const bool twoLine = item.Font5x7 != 0;
    TextRenderOutcome outcome;
    bool anyFitted = false;
    for (const QString &modelCode : renderedModelCodes()) {
        // The first start made so far is handed to later two-line models.
        const std::optional<TextPreviewStart> ld0Preview =
            outcome.previewStarts.empty() ? std::nullopt : std::optional(outcome.previewStarts.front());
        ModelRender render = twoLine ? renderTwoLineModel(item, modelCode, context, ld0Preview)
                                     : RenderOneLineText(item, modelCode, context);
        if (render.refusal) {
            outcome.refusal = render.refusal;
            // Pictures written by earlier models stay in the outcome.
            outcome.field = refusedField(item.datastring);
            return outcome;
        }
        anyFitted = anyFitted || render.wholeTextFitted;
        if (render.picture)
            outcome.pictures.push_back(*render.picture);
        if (!render.error.isEmpty())
            outcome.errors.append(modelPictureFile(item.dirstr, modelCode) + QStringLiteral(": ") +
                                  render.error);
        if (render.preview)
            outcome.previewStarts.push_back(std::move(*render.preview));
    }
    if (twoLine) {
        outcome.field = twoLineField(item.datastring);
        for (const QString &line : twoLineTexts(item.datastring))
            outcome.shownLines.append(centredTwoLine(line));
    } else if (anyFitted) {
        // When no model fitted the whole text, the field is left as it is.
        outcome.field = TextFieldUpdate{item.datastring, TextFieldUpdate::Limit::Remove, 0, false};
    }
    return outcome;
}
