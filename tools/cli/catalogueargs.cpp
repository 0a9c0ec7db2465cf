#include "tools/cli/catalogueargs.h"

#include "app/animationcatalogueloader.h"
#include "link/crossmodel.h"

// The family is that of the last cross chosen; any FP cross among them counts.
CatalogueChoice catalogueChoiceOfSerials(const QStringList &serials)
{
    int crossClass = -1;
    bool fpCross = false;
    for (const QString &serial : serials) {
        const CrossClass ofCross = CrossClassOf(serial);
        crossClass = static_cast<int>(ofCross);
        fpCross = fpCross || ofCross == CrossClass::FP;
    }
    return catalogueChoiceFor(crossClass, fpCross);
}
