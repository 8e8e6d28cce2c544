#pragma once

// The result codes with which the print framework fails a print. Failures of the plug-in's
// classes are not turned into codes: they leave the print as the exceptions they are.

namespace tarq::print2 {

// The template text is no readable template (not well-formed, a DTD, an entity, too deep).
inline constexpr int FEHLER_VORLAGE_UNLESBAR = 610201001;
// The template is XML but not a print template the framework can follow (wrong root, unknown
// format template or class, an element that cannot be drawn).
inline constexpr int FEHLER_VORLAGE_UNGUELTIG = 610201002;
// The PDF engine reported an error while the document was built.
inline constexpr int FEHLER_PDF_ERZEUGUNG = 610201003;
// The PDF file could not be written.
inline constexpr int FEHLER_PDF_DATEI = 610201004;
// The print was called without print data, template or object factory.
inline constexpr int FEHLER_AUFRUF = 610201005;

} // namespace tarq::print2
