/*
 * Ends the analysis with a NotImplemented error when a string record is asked for values.
 */
#include "legacy_transfer/ObjectString.h"

#include "legacy_transfer/BinarySerializationStreamAnalyzer.h"

namespace VTL_123 {

bool ObjectString::ReadValueInfo(BinarySerializationStreamAnalyzer& analyzer) {
    return analyzer.Fail(StreamAnalysisError::Kind::NotImplemented, "A string record has no values to read.");
}

}  // namespace VTL_123
