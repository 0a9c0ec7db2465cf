/*
 * Checks a program before a transfer and turns it into a PreparedProgram. prepareProgram copies
 * each item with its date window and list tick, then prepareItem either reads the text's pictures
 * through readPictures or sets the item's code. The first item that fails stops the whole
 * preparation with a message naming that item.
 */
#include "link/programpreparation.h"

#include "link/crossmodel.h"
#include "program/itemkinds.h"
#include "program/textpicturefiles.h"

#include <QSet>

namespace {

QString itemName(const ProgramStore &store, int index)
{
    // Items are counted from 1 in messages, so index 0 reads as item 1.
    return QStringLiteral("item %1 (%2)").arg(index + 1).arg(store.entryAt(index).label);
}

// The pictures of a text item for every model among the crosses.
Result<void> readPictures(PreparedItem &item, const QStringList &crosses, const HomeFolder &home,
                          const PagePictureReader &read)
{
    // Crosses of the same model need the picture only once, so the serials are first reduced to a
    // set of models.
    QSet<QString> models;
    for (const QString &serial : crosses)
        models.insert(ModelCode(serial));
    for (const QString &model : models) {
        const QString pictureModel = sentPictureModel(model);
        // Different models can map to the same picture model; its picture is read only for the
        // first of them.
        if (item.pictures.contains(pictureModel))
            continue;
        const QString file = resolvePictureName(home, textPictureFile(item.values.dirstr, model));
        const Result<PagePicture> picture = read(file);
        if (!picture)
            return fail(QStringLiteral("the picture %1 is %2").arg(file, picture.error().message));
        // A picture that reads but yields no page is refused too, with its size in the message.
        if (picture->pageCount() == 0) {
            return fail(QStringLiteral("the picture %1 holds no page (%2 x %3 pixels)")
                            .arg(file)
                            .arg(picture->width())
                            .arg(picture->height()));
        }
        item.pictures.insert(pictureModel, *picture);
    }
    return {};
}

Result<void> prepareItem(PreparedItem &item, const AnimationCoding &coding, const QStringList &crosses,
                         const HomeFolder &home, const PagePictureReader &read)
{
    const int kind = item.values.nameint;
    // Text items get no code here: item.code stays 0 and only their pictures are checked.
    if (item.isText())
        return readPictures(item, crosses, home, read);
    std::optional<std::uint8_t> code;
    if (isAnimationCode(kind)) {
        // For an animation the kind code itself is the list position that codeOf looks up.
        code = coding.codeOf(kind);
        if (!code) {
            return fail(QStringLiteral("the animation at position %1 is not in the animation list of the "
                                       "chosen crosses")
                            .arg(kind));
        }
    } else {
        code = faceCodeOf(kind);
        if (!code)
            return fail(QStringLiteral("its kind code %1 is none the crosses know").arg(kind));
    }
    item.code = *code;
    return {};
}

} // namespace

bool hasFpCross(const QStringList &crosses)
{
    for (const QString &serial : crosses) {
        if (CrossClassOf(serial) == CrossClass::FP)
            return true;
    }
    return false;
}

Result<PreparedProgram> prepareProgram(const ProgramStore &store, const TheDateAndTime &windows,
                                       const AnimationCoding &coding, const QStringList &crosses,
                                       const HomeFolder &home, const PagePictureReader &read)
{
    PreparedProgram program;
    program.program = store.program() == Program::Special ? ProgramKind::Special : ProgramKind::Normal;
    program.Ctimeflag = windows.Ctimeflag;
    for (int index = 0; index < store.itemCount(); ++index) {
        PreparedItem item;
        item.values = store.itemAt(index);
        // windows is indexed by the same item index as store.
        item.Tanswer = windows[index].Tanswer();
        item.checked = store.isChecked(index);
        // The first failure returns at once, and the items prepared so far are dropped with it.
        if (const Result<void> prepared = prepareItem(item, coding, crosses, home, read); !prepared)
            return fail(itemName(store, index) + QStringLiteral(": ") + prepared.error().message);
        program.items.append(item);
    }
    return program;
}
