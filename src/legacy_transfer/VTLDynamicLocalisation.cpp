/*
 * Builds the transfer panel's texts once, on first use, and looks them up by id and language.
 * GetLocalisedText walks the records that dynamicLocalisationDatabase returns and leaves the
 * choice of language to the record, which falls back to its first text, here the one tagged "ENG".
 */
#include "legacy_transfer/VTLDynamicLocalisation.h"

#include "engine/Log.h"
#include "engine/NumberFormat.h"

namespace VTL_123 {

const std::vector<VTLDynamicLocalisationRecord>& VTLDynamicLocalisation::dynamicLocalisationDatabase() {
    // Ids follow the order of the texts, starting at 1, so an entry inserted in the middle shifts
    // the ids after it. The two adjacent literals with no comma between them form one text, id 3.
    static const std::vector<VTLDynamicLocalisationRecord> database = [] {
        // Each text ends with the language's tag; the rest is the same in every language.
        const char* const texts[] = {
            "WARNING ",
            "This will delete all existing collectors edition episode ",
            "save files and import standalone version save files for mentioned episode. Do you want to "
            "proceed? ",
            "This will import save files from standalone episode ",
            ".Do you want to proceed? ",
            "There are no standalone episode ",
            "files in your save folder ",
            "Save folder for episode ",
            "does not exist. You probably do not have this standalone episode installed on this machine. ",
            "Importing... ",
            "IMPORT SUCESSFULL! ",
            "Import failed, please contact the developer! ",
        };
        const char* const tags[] = {"ENG", "FRA", "DEUSCH", "ITA", "RUS", "ESP"};
        std::vector<VTLDynamicLocalisationRecord> records;
        int id = 1;
        for (const char* text : texts) {
            VTLDynamicLocalisationRecord record;
            record.id = id++;
            for (int language = 0; language < 6; ++language) {
                // The loop index picks the tag and is also the enum value, so the two orders have
                // to agree: index 0 gives "WARNING ENG" for id 1.
                record.LanguageTextCouple.push_back(
                    {static_cast<VTLSupportedLanguagesEnum>(language), std::string(text) + tags[language]});
            }
            records.push_back(std::move(record));
        }
        return records;
    }();
    return database;
}

std::string VTLDynamicLocalisation::GetLocalisedText(int idToFetch, int univOptionsLanguageIndex) {
    for (const auto& record : dynamicLocalisationDatabase()) {
        if (record.id == idToFetch) {
            return record.GetTextForLanguage(univOptionsLanguageIndex);
        }
    }
    engine::Log::Error("Error in dynamic localisation - record found for ID " + engine::FormatInt(idToFetch));
    return "translation missing";
}

}  // namespace VTL_123
