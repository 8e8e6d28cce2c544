#pragma once

#include <string>

namespace tarq::plugin2::iface {

// The tax case of a request: the procedure, what the caller wants done and the texts the print shows.
// It belongs to the request; texts returned stay valid as long as the tax case.
class ISteuerfall {
public:
    virtual ~ISteuerfall() = default;
    // The procedure, for example "USt" or "UStDueEOP".
    virtual const std::string& getDatenart() const = 0;
    // Time of transmission as YYYYMMDDhhmmss, empty when unknown.
    virtual const std::string& getUebermittlungszeitpunkt() const = 0;
    // The manufacturer id as decimal text.
    virtual const std::string& getHerstellerId() const = 0;
    virtual const std::string& getTestmerker() const = 0;
    virtual const std::string& getHashcode() const = 0;
    // The kind of transmission, for example "send-NoSig".
    virtual const std::string& getVorgang() const = 0;
    virtual bool istAuthentifiziert() const = 0;
    // Copied.
    virtual void setEmpfaengerId(const std::string& empfaengerId) = 0;
    // Copied.
    virtual void setEmpfaenger(const std::string& empfaenger) = 0;
    virtual bool liefereFehler() const = 0;
    virtual bool istDruckGewuenscht() const = 0;
    virtual bool liefereErfolgsangabenA() const = 0;
    virtual bool istOhneDokumenttyp() const = 0;
    virtual bool liefereErfolgsangabenB() const = 0;
    virtual bool liefereHinweise() const = 0;
    virtual bool istVorschau() const = 0;
    virtual bool istErsteSeiteDruck() const = 0;
    // The PDF file name pattern, in which "%t" stands for the Nutzdatenticket.
    virtual const std::string& getPdfDateiname() const = 0;
    virtual const std::string& getFusstext() const = 0;
    virtual bool istTestfall() const = 0;
};

} // namespace tarq::plugin2::iface
