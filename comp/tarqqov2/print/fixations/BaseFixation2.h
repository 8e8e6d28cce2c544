#pragma once

#include <map>
#include <string>
#include <vector>

#include "hostprint/DataSetServiceTARQDataImpl.h"
#include "hostprint/FormatFixationExternalClass.h"
#include "hostprint/FormatStateVariables.h"
#include "hostprint/SimplyTypedMap.h"

namespace tarq::plugin2::iface {
class IDefdaten;
class IPrintDaten;
class ISteuerfall;
} // namespace tarq::plugin2::iface

namespace tarq::print2::businesslogic {

// The exports every declaration print needs: signature state, test case, operating mode,
// programme version and footer, hash code, transmission time, configured field variables,
// debug variables, print mode and first-page flag, and the building blocks that the
// declaration fixation calls itself (tax office, taxpayer names, Unterfallart, signature
// block texts, output file name). It is never created by the framework: a fixation builds one on
// its stack for one evaluation.
class BaseFixation2 : public FormatFixationExternalClass {
public:
    BaseFixation2();
    ~BaseFixation2() override;

    // PrintException when the data-set service, the print data or the global variables are
    // missing.
    void evaluate(FormatState* state, std::vector<std::string> exportVariablen,
                  SimplyTypedMap& klassenVariablen, SimplyTypedMap& exportMap) override;
    void finalize(FormatState* state) override;

    // The tax number in the Land's display form, behind the class variable "prefix.steuernummer".
    virtual bool exportSteuernummer(const plugin2::iface::IDefdaten& defdaten,
                                    const std::string& steuernummer, SimplyTypedMap& klassenVariablen,
                                    SimplyTypedMap& exportMap, const std::string& variableName);
    // "Kalenderjahr", a month or a quarter of the period code, and the year.
    virtual bool exportZeitraum(SimplyTypedMap& exportMap, const std::string& variableName,
                                const std::string& jahr, const std::string& zeitraumCode);
    // Whether the transmission counts as signed (authenticated); PrintException without print
    // data or tax case.
    virtual bool exportVersandart(plugin2::iface::IPrintDaten* printDaten);
    // The signature block 1030 (not authenticated) or 1031 (authenticated): the texts of the
    // named class variables, those of an authenticated print of the tax office's own document
    // types cut into sentences.
    virtual void exportDokumentTyp(bool authentifiziert, bool langtext, const std::string& name1031Lang,
                                   const std::string& name1031Kurz, const std::string& name1030Lang,
                                   const std::string& name1030Kurz,
                                   const std::string& name1030Unterschriftlinie,
                                   SimplyTypedMap& klassenVariablen, SimplyTypedMap& exportMap);
    // "export.steuernamen": the names of the first person (and the second) from the fields the
    // class variables name.
    virtual void exportSteuernamen(DataSetServiceTARQDataImpl& service, SimplyTypedMap& klassenVariablen,
                                   SimplyTypedMap& exportMap);
    virtual void exportOperatingMode(FormatState* state, FormatStateVariables& global);
    virtual void exportProgrammversion(plugin2::iface::IPrintDaten* printDaten, FormatStateVariables& global,
                                       SimplyTypedMap& klassenVariablen, SimplyTypedMap& exportMap);
    virtual void onClientBetrieb(FormatStateVariables& global);
    virtual void onServerBetrieb(FormatStateVariables& global);
    // "33, 2, 2, 0" gives "33.2.2": the last part dropped, commas turned into points, no blanks.
    virtual std::string formatVersion(const std::string& version) const;
    // A name beginning with "check" without those five characters.
    virtual std::string stripCheckPrefix(const std::string& name) const;
    virtual void exportHashcode(const std::string& hashcode, SimplyTypedMap& exportMap);
    virtual void exportUebermittlungszeitpunkt(plugin2::iface::IPrintDaten* printDaten,
                                               SimplyTypedMap& exportMap);
    virtual void exportDebugVariablen(FormatState* state, SimplyTypedMap& exportMap,
                                      const std::string& basisName);
    virtual void exportSigniert(FormatStateVariables& global, plugin2::iface::IPrintDaten* printDaten);
    virtual void exportTestfall(DataSetServiceTARQDataImpl& service, SimplyTypedMap& exportMap);
    virtual void exportDruckmodus(int druckModus, SimplyTypedMap& exportMap);
    virtual void exportFeldvariablen(FormatState* state, SimplyTypedMap& klassenVariablen,
                                     SimplyTypedMap& exportMap, const std::string& listenName, bool optional);

    // "tarqprint.output.filename": Zeitraum, Datenart, suffix, "_Preview" for a preview, ".pdf".
    void exportOutputFileName(const plugin2::iface::ISteuerfall& steuerfall, const std::string& zeitraum,
                              const std::string& suffix, SimplyTypedMap& exportMap);
    // "export.meta.finanzamtname": the name of the receiving tax office, else its number.
    void exportFinanzamtname(plugin2::iface::IPrintDaten* printDaten, SimplyTypedMap& exportMap);
    void exportUnterfallart(const std::string& unterfallart, SimplyTypedMap& exportMap);

    // The tax case of the print data; PrintException when there is none, since no declaration
    // can be printed without it.
    static plugin2::iface::ISteuerfall& getSteuerfall(plugin2::iface::IPrintDaten* printDaten);

private:
    std::map<int, std::string> monate;
};

} // namespace tarq::print2::businesslogic
