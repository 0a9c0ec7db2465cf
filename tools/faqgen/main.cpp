// veltrano-faqgen: turns the FAQ texts of the repository into the documents
// and pictures an installation carries (FAQ/FAQ_*.pdf, FAQ/Help/Fr/*.png).
// Run by the build; see CMakeLists.txt next to this file.
//
//   veltrano-faqgen pdf SOURCE.md OUTPUT.pdf
//   veltrano-faqgen help-picture CHOICE SOURCE.txt OUTPUT.png

#include "tools/faqgen/helppicture.h"
#include "tools/faqgen/pdfdocument.h"

#include <QGuiApplication>
#include <QTextStream>

namespace {

int usage(QTextStream &err)
{
    err << "usage: veltrano-faqgen pdf SOURCE.md OUTPUT.pdf\n"
           "       veltrano-faqgen help-picture CHOICE SOURCE.txt OUTPUT.png\n";
    return 2;
}

int report(const Result<void> &written, QTextStream &err)
{
    if (written)
        return 0;
    err << "veltrano-faqgen: " << written.error().message << '\n';
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv); // fonts and painting
    QTextStream err(stderr);
    const QStringList arguments = QGuiApplication::arguments().mid(1);
    if (arguments.size() == 3 && arguments[0] == QLatin1String("pdf"))
        return report(writeFaqPdf(arguments[1], arguments[2]), err);
    if (arguments.size() == 4 && arguments[0] == QLatin1String("help-picture")) {
        bool ok = false;
        const int choice = arguments[1].toInt(&ok);
        if (!ok)
            return usage(err);
        return report(writeHelpPicture(choice, arguments[2], arguments[3]), err);
    }
    return usage(err);
}
