#pragma once

#include <string>

namespace tarq::plugin2::iface {

// Keys of the settings the module reads, as the host defines them.
// The print template: the whole template as XML text, or the path of a template file.
inline constexpr char EINSTELLUNG_DRUCKVORLAGE[] = "Druckvorlage";
inline constexpr char EINSTELLUNG_SCHEMAVERSION[] = "SchemaVersion";
// Largest numbers of errors and of hints written into the result document.
inline constexpr char EINSTELLUNG_MAX_FEHLER[] = "MaxFehler";
inline constexpr char EINSTELLUNG_MAX_HINWEISE[] = "MaxHinweise";
// Date that a validation run of a test case takes as today.
inline constexpr char EINSTELLUNG_TESTDATUM[] = "TestDatum";
// Turns on the rules runtime's debug and trace output.
inline constexpr char EINSTELLUNG_RUNTIME_DEBUG[] = "RuntimeDebug";

// The value the getters answer when the key was found.
inline constexpr int EINSTELLUNG_GEFUNDEN = 0;

// The host's settings (factory 1); they stay the host's. Each getter answers EINSTELLUNG_GEFUNDEN and
// sets value when the key is found; any other answer leaves value unchanged.
class IEinstellungen {
public:
    virtual ~IEinstellungen() = default;
    virtual int getString(const std::string& key, std::string& value) const = 0;
    virtual int getInt(const std::string& key, int& value) const = 0;
    virtual int getBool(const std::string& key, bool& value) const = 0;
};

} // namespace tarq::plugin2::iface
