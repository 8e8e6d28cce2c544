#pragma once

#include <string>

namespace tarq::qov2 {

// One finding of a request: a header check's error or a rule's error or hint. For a hint the
// field fachlicheFehlerId holds the hint id (written as FachlicheHinweisId).
struct RegelpruefungsEintrag {
    RegelpruefungsEintrag() = default;
    RegelpruefungsEintrag(std::string nutzdatenticket, std::string feldidentifikator,
                          std::string mehrfachzeilenindex, std::string lfdNrVordruck,
                          std::string untersachbereich, std::string privateKennnummer, std::string regelName,
                          std::string fachlicheFehlerId, std::string text);

    bool operator==(const RegelpruefungsEintrag&) const = default;

    std::string nutzdatenticket;
    std::string feldidentifikator;
    std::string mehrfachzeilenindex;
    std::string lfdNrVordruck;
    std::string untersachbereich;
    std::string privateKennnummer;
    std::string regelName;
    std::string fachlicheFehlerId;
    std::string text;
};

} // namespace tarq::qov2
