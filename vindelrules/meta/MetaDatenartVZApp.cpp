/*
 * Turns a rule module's static tables into the linked object graph of containers, fields and
 * rules, and fills the property store that the keyed queries read. Containers are built first,
 * because fields and rules hang themselves into their parent container; indexes, lists and
 * properties derived from them follow. The metadata provider is created near the end, since it
 * receives pointers to the members filled before it. Owning maps keyed by path hold the objects,
 * while the other maps and lists hold plain pointers to them. The setters at the end add what the
 * tables do not carry, such as reader, writer, sorter and mapping rules.
 */
#include "vindelrules/meta/MetaDatenartVZApp.h"

#include "vindelrules/common/RuntimeText.h"
#include "vindelrules/formats/FormatDefinitionFactory.h"
#include "vindelrules/interfaces/ReservierteIndizes.h"
#include "vindelrules/meta/MetaDataValidierungIntern.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include <stdexcept>

namespace vindelrules_39_0 {

namespace {

// The tables may leave a text null; constructing a std::string from a null pointer is undefined,
// so null becomes the empty text here.
std::string text(const char* p) {
    return p != nullptr ? std::string(p) : std::string();
}

// The part of a path between its first "/" and the next one (or the end).
std::string vordruckNameVon(const std::string& pfad) {
    // For "/A/B/C" the start is 1 and the next "/" is at 2, which gives "A". A path without a
    // leading "/" starts at 0, so "A/B" also gives "A".
    const std::size_t anfang = pfad.empty() || pfad[0] != '/' ? 0 : 1;
    const std::size_t ende = pfad.find('/', anfang);
    return pfad.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang);
}

// Cuts off the last segment: "/A/B" gives "/A", and "/A" gives the empty text. An empty result is
// how baueContainer recognises a form, that is, a root of the tree.
std::string elternPfad(const std::string& pfad) {
    const std::size_t letzter = pfad.rfind('/');
    return letzter == std::string::npos ? std::string() : pfad.substr(0, letzter);
}

} // namespace

// If a step throws, the destructor of this class does not run; the members built so far free what
// they own. Nothing may therefore be held outside the members while the steps run.
MetaDatenartVZApp::MetaDatenartVZApp(const MetaDatenartVZAppDaten& deskriptor,
                                     const MetaFeldDaten* const* feldTabellen,
                                     const MetaRegelDaten* const* regelTabellen,
                                     const MetaContainerDaten* containerTabelle)
    : eigenschaften_(MetaSchluesselMenge::von<DEFINIERTE_SCHLUESSEL>()) {
    quelldatenart_ = deskriptor.quelldatenart != 0;
    zweiteDatenartKennung_ = deskriptor.zweiteDatenartKennung != 0;
    // Throws the calendar's out-of-range exception for years it cannot hold; a
    // year beyond 16 bits is rejected before the calendar's narrower type
    // would fold it onto another year.
    if (deskriptor.vzFuerDatumsErgaenzung < 0 || deskriptor.vzFuerDatumsErgaenzung > 0xFFFF)
        throw boost::gregorian::bad_year();
    // The check above must stay ahead of this cast: a year of 67556 would otherwise become 67556 -
    // 65536 = 2020.
    vzFuerDatumsErgaenzung_ = boost::posix_time::ptime(
        boost::gregorian::date(static_cast<unsigned short>(deskriptor.vzFuerDatumsErgaenzung), 1, 1));

    // Decides the third part of the name: the number vz for a year-based module, else the
    // application version. With "X", "Y", 2020 and "7" the name is "X_Y_2020_7". A null text
    // leaves its part empty but keeps the underscores.
    const bool vzBasiert = deskriptor.vzBasiert != 0;
    name_ = text(deskriptor.anwendung) + "_" + text(deskriptor.datenart) + "_" +
            (vzBasiert ? std::to_string(deskriptor.vz) : text(deskriptor.appVersion)) + "_" +
            text(deskriptor.vrVersion);

    // Fields look up their form and parent container while they are built, so the whole container
    // tree must stand first.
    baueContainer(containerTabelle);
    baueFelder(feldTabellen, deskriptor.feldnamenEindeutig != 0);
    // Each field contributes two names, its path and its unique name. Both are resolved through
    // getFeldZuName, so a unique name shared by several fields leads to the same record as that
    // look-up. The names refer to texts inside the fields, which must not move or change
    // afterwards.
    std::vector<NamenIndex<MetaFeldEintrag>::Eintrag> eintraege;
    eintraege.reserve(2 * felderZuPfad_.size());
    for (const auto& [pfad, feld] : felderZuPfad_)
        for (const std::string* name : {&feld->getPfadName(), &feld->getUniqueName()})
            if (const MetaFeld* gefunden = getFeldZuName(*name))
                eintraege.emplace_back(*name, &gefunden->getEintrag());
    eintragZuName_ = NamenIndex<MetaFeldEintrag>(eintraege);

    // Runs after baueFelder because it resolves the path of each form's index field. A path that
    // names no field still adds its last segment to the name list, while the container gets a null
    // field.
    for (const MetaContainer* vordruck : vordrucke_) {
        const std::string pfad = vordruck->getUSBIndexFeldPfad();
        const MetaFeld* feld = pfad.empty() ? nullptr : getFeldZuPfad(pfad);
        if (!pfad.empty())
            usbIndexFeldNamen_.push_back(lastPathSegment(pfad));
        // The form list holds const pointers, so the writable container is fetched from the owning
        // map. The cast fixes the stored type to const IMetaFeld*, because boost::any returns a
        // value only under its exact type.
        containerZuPfad_.at(vordruck->getPfadName())
            ->setWert(MetaContainer::KEY_USBIndexFeld, static_cast<const IMetaFeld*>(feld));
    }

    baueRegeln(regelTabellen);

    for (const char* const* bedingung = deskriptor.applikationsBedingungen;
         bedingung != nullptr && *bedingung != nullptr; ++bedingung)
        applikationsBedingungen_.insert(*bedingung);

    // The list ends with a record whose group name is null, and each group's fields end with a
    // null field name.
    for (const SortInfoDaten* gruppe = deskriptor.sortInfo; gruppe != nullptr && gruppe->gruppe != nullptr;
         ++gruppe) {
        // Two records with the same group name share one entry, and the keys of the second are
        // appended to those of the first.
        auto& schluessel = sortInfo_[gruppe->gruppe];
        for (const SortFeldDaten* feld = gruppe->felder; feld != nullptr && feld->feldname != nullptr; ++feld)
            schluessel.emplace_back(feld->feldname, SortOrder(static_cast<int>(feld->sortOrder)));
    }

    // Comes after the last addContainer, addFeld and addRegel call, so that the lists are complete
    // when they are published.
    for (auto& [pfad, container] : containerZuPfad_)
        container->veroeffentlicheListen();

    for (const auto& [vordruck, felder] : felderZuVordruck_)
        for (const MetaFeld* feld : felder) {
            const auto* pflicht = feld->getPflichtfeldListe();
            if (pflicht != nullptr && !pflicht->empty())
                pflichtfelder_.push_back(feld);
            const auto* vordruckPflicht = feld->getVordruckPflichtfeldListe();
            if (vordruckPflicht != nullptr && !vordruckPflicht->empty())
                vordruckPflichtfelder_[vordruck].push_back(feld);
        }

    // Reads the forms, conditions, sort info, index flag and date collected above, so it has to
    // follow the steps that fill them.
    setzeEigenschaften(deskriptor);

    // Receives the addresses of members of this object, not copies of their contents. This is one
    // reason why the class can be neither copied nor assigned.
    provider_ = std::make_unique<MetaDataValidierungIntern>(
        *this, deskriptor.dezimaltrenner, &usbIndexFeldNamen_, deskriptor.vz, &vzFuerDatumsErgaenzung_,
        quelldatenart_, &maxUSB_, &maxZeile_);

    // Starts from the full key set and takes out what does not apply to this data kind. A source
    // data kind keeps everything; another one loses two mapping keys, and three more unless the
    // descriptor marks it as a second kind. The set only tells callers which keys apply: getWert
    // does not consult it.
    schluesselMenge_ = eigenschaften_.getSchluessel();
    if (!quelldatenart_) {
        schluesselMenge_.erase(KEY_ZuordnungReferenzierteQuellfelder);
        schluesselMenge_.erase(KEY_ZuordnungBenoetigteZielFelder);
        if (!zweiteDatenartKennung_) {
            schluesselMenge_.erase(KEY_QuellDatenarten);
            schluesselMenge_.erase(KEY_ZielDatenart);
            schluesselMenge_.erase(KEY_ZuordnungEinfuelldaten);
        }
    }
}

MetaDatenartVZApp::~MetaDatenartVZApp() {
    // The provider points into this object's tables: it goes first.
    provider_.reset();
}

void MetaDatenartVZApp::baueContainer(const MetaContainerDaten* tabelle) {
    // One pass builds the tree, so the table must list a parent before its children; a child that
    // comes first ends in the exception for an undefined container.
    for (const MetaContainerDaten* daten = tabelle; daten != nullptr && daten->pfad != nullptr; ++daten) {
        auto container = std::make_unique<MetaContainer>(*daten);
        MetaContainer* neu = container.get();
        const std::string pfad = daten->pfad;
        // A second record under the same path would delete the first container
        // while the tree still points to it.
        if (containerZuPfad_.count(pfad) != 0)
            throw std::runtime_error("Container <" + pfad + "> in Regelmenge mehrfach definiert");
        // Moving the unique_ptr into the map leaves the container at its address, so the plain
        // pointer taken before stays valid for the tree and the form list.
        containerZuPfad_[pfad] = std::move(container);
        const std::string eltern = elternPfad(pfad);
        if (!eltern.empty()) {
            MetaContainer* elternContainer =
                containerZuPfad_.count(eltern) ? containerZuPfad_[eltern].get() : nullptr;
            if (elternContainer == nullptr)
                throw std::runtime_error("Container <" + eltern + "> in Regelmenge nicht definiert");
            elternContainer->addContainer(neu);
            // Called only after the container is attached, with the parent already complete in its
            // own maximum indices, since parents come first.
            neu->setzeMaxIndices(elternContainer, daten->maxIndex);
        } else {
            vordrucke_.push_back(neu);
            // Forms are found by their bare name, the same text that vordruckNameVon cuts out of
            // any path below them.
            vordruckZuName_[lastPathSegment(pfad)] = neu;
            neu->setUSBIndexFeldPfad(text(daten->usbIndexFeldPfad));
            neu->setzeMaxIndices(nullptr, daten->maxIndex);
        }
        if (daten->indexFelder != nullptr && *daten->indexFelder != '\0')
            hatIndexFelder_ = true;
    }
    // Gives every container path the limit of its form, so "/A/B" carries the value of "/A". The
    // pointer form of any_cast yields null instead of throwing when the form has no limit of type
    // long, and KEIN_USB is stored then.
    for (const MetaContainerDaten* daten = tabelle; daten != nullptr && daten->pfad != nullptr; ++daten) {
        const MetaContainer* vordruck = vordruckVon(daten->pfad);
        const auto* maxUSB = vordruck != nullptr
                                 ? boost::any_cast<long>(&vordruck->getWert(MetaContainer::KEY_MaxUSB))
                                 : nullptr;
        maxUSB_[daten->pfad] = maxUSB != nullptr ? static_cast<int>(*maxUSB) : ReservierterIndex::KEIN_USB;
    }
}

MetaContainer* MetaDatenartVZApp::vordruckVon(const std::string& pfad) const {
    const auto it = vordruckZuName_.find(vordruckNameVon(pfad));
    return it == vordruckZuName_.end() ? nullptr : it->second;
}

void MetaDatenartVZApp::baueFelder(const MetaFeldDaten* const* tabellen, bool feldnamenEindeutig) {
    // Two nested ends: a null pointer closes the list of tables, a null path closes each table.
    for (const MetaFeldDaten* const* tabelle = tabellen; tabelle != nullptr && *tabelle != nullptr; ++tabelle)
        for (const MetaFeldDaten* daten = *tabelle; daten->pfad != nullptr; ++daten) {
            const std::string pfad = daten->pfad;
            const MetaContainer* vordruck = vordruckVon(pfad);
            const auto eltern = containerZuPfad_.find(elternPfad(pfad));
            // Both are needed: the form for the per-form lists and limits, the direct parent for
            // the tree. For "/A/B/F" these are "/A" and "/A/B".
            if (vordruck == nullptr || eltern == containerZuPfad_.end())
                throw std::runtime_error("Container von Feld <" + pfad + "> in Regelmenge nicht definiert");
            if (felderZuPfad_.count(pfad) != 0)
                throw std::runtime_error("Feld <" + pfad + "> in Regelmenge mehrfach definiert");

            auto feld = std::make_unique<MetaFeld>(*this, *daten, formatVon(*daten));
            const MetaFeld* neu = feld.get();
            // Numbers and unique names are not checked for duplicates as paths are; the later
            // field replaces the earlier one in these maps.
            felderZuNummer_[neu->getInterneNr()] = neu;
            felderZuUniqueName_[neu->getUniqueName()] = neu;
            felderZuPfad_[pfad] = std::move(feld);
            formate_[neu->getUniqueName()] = neu->getFormatDefinition();
            // Filled only when the descriptor declares field names to be unique; getWertParams
            // falls back to the unique-name map otherwise.
            if (feldnamenEindeutig)
                pfadZuUniqueName_[neu->getUniqueName()] = pfad;
            felderZuVordruck_[vordruck->getName()].push_back(neu);
            eltern->second->addFeld(neu);
            if (daten->pflichtfeld != 0)
                pflichtfelder_.push_back(neu);
            // Called once the field is registered in the maps and attached to its container, as
            // the call gets this whole object to look into.
            felderZuPfad_[pfad]->initialisiereIndizes(*this);

            const auto* maxUSB = boost::any_cast<long>(&vordruck->getWert(MetaContainer::KEY_MaxUSB));
            // The limits are keyed by unique name here and by path for containers, in the same
            // map.
            maxUSB_[neu->getUniqueName()] =
                maxUSB != nullptr ? static_cast<int>(*maxUSB) : ReservierterIndex::KEIN_USB;
            maxZeile_[neu->getUniqueName()] = daten->maxZeile;
        }
}

// Exceptions of the format factory pass on.
const IFormatDefinition* MetaDatenartVZApp::formatVon(const MetaFeldDaten& daten) {
    // The key uses the address of the format record, not its contents: fields share a format only
    // if they point to the same record and have the same type. The reference to the map slot lets
    // the new format be stored without a second search.
    std::unique_ptr<IFormatDefinition>& format = formatZuDaten_[{daten.formatTyp, daten.formatDaten}];
    if (format == nullptr)
        format = erzeugeFormatDefinition(daten.formatTyp, daten.formatDaten);
    return format.get();
}

void MetaDatenartVZApp::baueRegeln(const MetaRegelDaten* const* tabellen) {
    for (const MetaRegelDaten* const* tabelle = tabellen; tabelle != nullptr && *tabelle != nullptr;
         ++tabelle)
        for (const MetaRegelDaten* daten = *tabelle; daten->pfad != nullptr; ++daten) {
            // A rule needs an existing parent container, but unlike a field it may sit anywhere in
            // the tree without its form being looked up.
            const std::string pfad = daten->pfad;
            const auto eltern = containerZuPfad_.find(elternPfad(pfad));
            if (eltern == containerZuPfad_.end())
                throw std::runtime_error("Container von Regel <" + pfad + "> in Regelmenge nicht definiert");
            if (regelnZuPfad_.count(pfad) != 0)
                throw std::runtime_error("Regel <" + pfad + "> in Regelmenge mehrfach definiert");
            auto regel = std::make_unique<MetaRegel>(*this, *daten);
            // Rule names may repeat under different containers; the later rule then answers for
            // the name, while each stays reachable by its path.
            regelnZuName_[regel->getName()] = regel.get();
            eltern->second->addRegel(regel.get());
            regelnZuPfad_[pfad] = std::move(regel);
        }
}

// The type passed for each key is part of the contract, since readers must cast to exactly that
// type. Hence table flags are compared with 0 to become bool, and texts go through text() to
// become std::string.
void MetaDatenartVZApp::setzeEigenschaften(const MetaDatenartVZAppDaten& d) {
    MetaEntity& e = eigenschaften_;
    e.setWert(KEY_Datenart, text(d.datenart));
    e.setWert(KEY_LangName, text(d.langName));
    if (d.vz != 0)
        e.setWert(KEY_VZ, std::to_string(d.vz));
    if (!text(d.appVersion).empty())
        e.setWert(KEY_AppVersion, text(d.appVersion));
    e.setWert(KEY_VZbasiert, d.vzBasiert != 0);
    e.setWert(KEY_VZFuerDatumsErgaenzung, vzFuerDatumsErgaenzung_);
    e.setWert(KEY_Anwendung, text(d.anwendung));
    e.setWert(KEY_Version, text(d.version));
    e.setWert(KEY_BranchUrsprung, text(d.branchUrsprung));
    e.setWert(KEY_VRVersion, text(d.vrVersion));
    e.setWert(KEY_Dezimaltrenner, d.dezimaltrenner);
    // The forms are kept as MetaContainer pointers; the copy into a vector of interface pointers
    // gives the type that callers cast to.
    e.setWert(KEY_ContainerListe, std::vector<const IMetaContainer*>(vordrucke_.begin(), vordrucke_.end()));
    e.setWert(KEY_ApplikationsBedingungen, applikationsBedingungen_);
    e.setWert(KEY_IndexFields, hatIndexFelder_);
    e.setWert(KEY_SortInfo, sortInfo_);
    if (d.maxAnzahlUSB != -1)
        e.setWert(KEY_MaxAnzahlUSB, static_cast<long>(d.maxAnzahlUSB));
    e.setWert(KEY_VRServletname, text(d.vrServletname));
    e.setWert(KEY_VRHostname, text(d.vrHostname));
    e.setWert(KEY_Feldnamen_Eindeutig, d.feldnamenEindeutig != 0);
    e.setWert(KEY_Teilgenerierung, d.teilgenerierung != 0);
    e.setWert(KEY_MitOberflaeche, d.mitOberflaeche != 0);
    e.setWert(KEY_Jahressteuer, d.jahressteuer != 0);
    // The source-data-kind keys stay empty (no module of this system fills them).
    e.setWert(KEY_XMLReader, static_cast<IXMLReader*>(nullptr));
    e.setWert(KEY_XMLWriter, static_cast<IXMLWriter*>(nullptr));
    e.setWert(KEY_vXMLRootGroupLevelAsRoot, d.vXMLRootGroupLevelAsRoot != 0);
    e.setWert(KEY_vXMLRootElementName, text(d.vXMLRootElementName));
    e.setWert(KEY_vXMLSchemaSpecificationVersion, text(d.vXMLSchemaSpecificationVersion));
    e.setWert(KEY_DVLNamespace, text(d.dvlNamespace));
    e.setWert(KEY_AnhaengeVersion, text(d.anhaengeVersion));
    e.setWert(KEY_AnhaengeNamespace, text(d.anhaengeNamespace));
}

// Read by pflichtFelder, which adds the fields these entries demand to its answer.
void MetaDatenartVZApp::setAdditivPflichtfeld(std::vector<MetaLokalePflichtInfo> infos) {
    eigenschaften_.setWert(KEY_AdditivPflichtfeld, std::move(infos));
}

void MetaDatenartVZApp::setXMLReader(IXMLReader* reader) {
    // The object already owned stays alive when it is handed over again.
    if (reader != xmlReader_.get())
        xmlReader_.reset(reader);
    // The property holds the same plain pointer that the member owns, so both must change
    // together.
    eigenschaften_.setWert(KEY_XMLReader, reader);
}

void MetaDatenartVZApp::setXMLWriter(IXMLWriter* writer) {
    // Without this test, reset with the object already held would delete it and leave the property
    // pointing to freed memory.
    if (writer != xmlWriter_.get())
        xmlWriter_.reset(writer);
    eigenschaften_.setWert(KEY_XMLWriter, writer);
}

// An empty function is accepted; "SortedData" then throws when it is asked for.
void MetaDatenartVZApp::setDatenSortierer(DatenSortierer sortierer) {
    sortierer_ = std::move(sortierer);
}

void MetaDatenartVZApp::setZuordnungsRegelwerk(const IZuordnungsRegelwerk* regelwerk) {
    regelwerk_ = regelwerk;
}

// Stored under the interface pointer type, also when null, so a reader's cast to that type still
// succeeds.
void MetaDatenartVZApp::setZielDatenart(const IMetaDatenartVZApp* ziel) {
    eigenschaften_.setWert(KEY_ZielDatenart, ziel);
}

IMetaDataValidierung& MetaDatenartVZApp::getMetaDataValidierung() {
    return *provider_;
}

const IMetaDataValidierung& MetaDatenartVZApp::getMetaDataValidierung() const {
    return *provider_;
}

} // namespace vindelrules_39_0
