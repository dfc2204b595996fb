/*
 * Reads a finished PDF from memory into qpdf, puts each page's content inside one marked sequence
 * and builds the structure tree over it: root, one Document element, one Figure per page. Figure
 * and page are linked both ways, by /Pg from the Figure and through the parent tree from the page,
 * so the page number used for both must agree. The exported function hands the result over through
 * pointers.
 */
#include "pictures/core/TaggedPdf.h"

// qpdf's own smart pointer is on its way out: this file uses the standard
// library's, and says so to qpdf's headers.
#define POINTERHOLDER_TRANSITION 4

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <type_traits>

namespace {

// Elements are indirect objects because they refer to each other in both directions: a Figure
// names its parent in /P and the parent lists it in /K, a loop that direct dictionaries could not
// express.
QPDFObjectHandle structElement(QPDF &pdf, const char *type, const QPDFObjectHandle &parent)
{
    QPDFObjectHandle element = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    element.replaceKey("/Type", QPDFObjectHandle::newName("/StructElem"));
    element.replaceKey("/S", QPDFObjectHandle::newName(type));
    element.replaceKey("/P", parent);
    return element;
}

} // namespace

std::optional<QByteArray> tagPagesAsFigures(const QByteArray &bytes, const QString &alternateText)
{
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        // qpdf reads from this buffer without taking a copy, so `bytes` must outlive `pdf`;
        // "picture" is just the name used in its error messages.
        pdf.processMemoryFile("picture", bytes.constData(), std::size_t(bytes.size()));
        QPDFObjectHandle root = pdf.getRoot();
        // Made before its contents, since the Document element needs it as parent; its own keys
        // are filled in after the loop.
        QPDFObjectHandle treeRoot = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        QPDFObjectHandle document = structElement(pdf, "/Document", treeRoot);
        QPDFObjectHandle figures = QPDFObjectHandle::newArray();
        QPDFObjectHandle parentTree = QPDFObjectHandle::newArray();
        const std::string alt = alternateText.toStdString();
        int page = 0;
        for (QPDFPageObjectHelper &helper : QPDFPageDocumentHelper(pdf).getAllPages()) {
            // The page's whole drawing as one marked sequence, the first on
            // its page; Qt's own streams keep their graphics state balanced.
            helper.addPageContents(QPDFObjectHandle::newStream(&pdf, "/Figure <</MCID 0>> BDC\n"), true);
            // The leading newline keeps EMC apart from the last token of the page's content.
            helper.addPageContents(QPDFObjectHandle::newStream(&pdf, "\nEMC\n"), false);
            QPDFObjectHandle pageObject = helper.getObjectHandle();
            pageObject.replaceKey("/StructParents", QPDFObjectHandle::newInteger(page));
            QPDFObjectHandle figure = structElement(pdf, "/Figure", document);
            figure.replaceKey("/Pg", pageObject);
            // The 0 is the MCID opened above. MCIDs count within a page, so every Figure can use 0
            // as long as /Pg names its page.
            figure.replaceKey("/K", QPDFObjectHandle::newInteger(0));
            figure.replaceKey("/Alt", QPDFObjectHandle::newUnicodeString(alt));
            figures.appendItem(figure);
            // Keys and values alternate in ascending key order: two pages give 0 [figure0] 1
            // [figure1]. The position within the inner array is the MCID.
            parentTree.appendItem(QPDFObjectHandle::newInteger(page));
            parentTree.appendItem(QPDFObjectHandle::newArray({figure}));
            ++page;
        }
        document.replaceKey("/K", figures);
        treeRoot.replaceKey("/Type", QPDFObjectHandle::newName("/StructTreeRoot"));
        treeRoot.replaceKey("/K", document);
        QPDFObjectHandle numberTree = QPDFObjectHandle::newDictionary();
        numberTree.replaceKey("/Nums", parentTree);
        treeRoot.replaceKey("/ParentTree", numberTree);
        // After the loop this is the page count, and so the first unused key: 2 after pages 0 and
        // 1.
        treeRoot.replaceKey("/ParentTreeNextKey", QPDFObjectHandle::newInteger(page));
        root.replaceKey("/StructTreeRoot", treeRoot);
        QPDFObjectHandle markInfo = QPDFObjectHandle::newDictionary();
        markInfo.replaceKey("/Marked", QPDFObjectHandle::newBool(true));
        root.replaceKey("/MarkInfo", markInfo);
        root.replaceKey("/Lang", QPDFObjectHandle::newUnicodeString("en-GB"));

        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        writer.write();
        const std::shared_ptr<Buffer> written = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char *>(written->getBuffer()), qsizetype(written->getSize()));
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

extern "C" Q_DECL_EXPORT bool kurvexTagPagesAsFigures(const QByteArray *pdf, const QString *alternateText,
                                                      QByteArray *tagged)
{
    const std::optional<QByteArray> document = tagPagesAsFigures(*pdf, *alternateText);
    // On failure `tagged` keeps its old value, so callers must check the result first.
    if (document)
        *tagged = *document;
    return document.has_value();
}
// Stops the build if the signature drifts from the pointer type declared for the symbol.
static_assert(std::is_same_v<decltype(&kurvexTagPagesAsFigures), TagPagesAsFigures>);
