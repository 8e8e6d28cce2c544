/*
 * Forms the PDF name from the pattern and, only when there are several blocks, from a ticket that
 * has passed the check first.
 */
#include "comp/tarqqov2/pdfname/PdfFileName.h"

#include "util/Path.h"
#include "util/StringUtil.h"

namespace tarq::qov2::PrintUtils {

bool istTicketFuerDateinamen(const std::string& nutzdatenticket) {
    if (nutzdatenticket.find("..") != std::string::npos) {
        return false;
    }
    for (const char c : nutzdatenticket) {
        // Where char is signed, bytes from 0x80 on, such as those of UTF-8 umlauts, would be
        // negative without the cast and count as control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F) {
            return false;
        }
    }
    return true;
}

std::string getPdfFileName(const std::string& muster, const std::string& nutzdatenticket,
                           bool mehrereBloecke) {
    util::Path pfad(muster);
    if (!mehrereBloecke) {
        return pfad.string();
    }
    if (!istTicketFuerDateinamen(nutzdatenticket)) {
        return std::string();
    }
    if (util::contains(pfad.string(), "%t")) {
        pfad = util::replaceAll(pfad.string(), "%t", nutzdatenticket);
        return pfad.string();
    }
    util::Path parent;
    util::Path stem;
    util::Path extension;
    pfad.split(parent, stem, extension);
    // The pattern out/a.pdf with ticket 7 gives a_7.pdf in the folder out.
    parent /= stem.string() + "_" + nutzdatenticket + extension.string();
    return parent.string();
}

} // namespace tarq::qov2::PrintUtils
