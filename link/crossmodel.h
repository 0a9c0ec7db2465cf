#pragma once

#include <QSize>
#include <QString>

// What a cross's serial number says about it. A serial number such as
// "LD010-0006" starts with its model code; variant letters ("RT", "HT", ...)
// and dealer prefixes ("AL", "SL", ...) are mapped onto the base codes first.
// Serial numbers are compared as typed, case-sensitively.

// A serial number as the frames carry it: ten printable ASCII characters
// without a space. The one rule for serial numbers from files, the command
// line and the known-crosses folder alike.
bool isSerialNumber(const QString &text);

// The family of a cross: it selects the animation list, the program folder and
// the item defaults. Only the first three have program folders.
enum class CrossClass : int {
    FP = 0,    // FP0..FP3, FT0
    GB = 1,    // GB0, GB1
    Large = 2, // LD, HD, GB2, GB3, CF0 and their variants
    Other = 3,
};

// Replaces the first variant pair found ("RT", "FT", "GT", "LT", "HT", in that
// order of preference) by its base pair, everywhere in the serial number.
QString NormaliseVariant(const QString &serial);
// Replaces a dealer prefix (the first two characters) by its base pair,
// everywhere in the serial number.
QString NormaliseAlias(const QString &serial);
// The first three characters after both normalisations.
QString ModelCode(const QString &serial);
// The class from the dealer-normalised serial number; variant codes have
// classes of their own, so the variant normalisation is not applied here.
CrossClass CrossClassOf(const QString &serial);

// Bytes of one page of a text picture: 216 for the 72 x 24 HD pages, 96 for
// the 48 x 16 pages of every other model.
int PageBytes(const QString &modelCode);
QSize textPageSize(const QString &modelCode);

// The rendered model whose text picture a model is sent: GB2 and GB3 crosses
// show the LD0 and LD1 pictures, every other model its own.
QString sentPictureModel(const QString &modelCode);
// "_LD0.bmp": the end of the name of the text picture a model is sent.
QString textPictureSuffix(const QString &modelCode);
// The text picture of an item for a model, beside the item's own picture.
QString textPictureFile(const QString &dirstr, const QString &modelCode);
