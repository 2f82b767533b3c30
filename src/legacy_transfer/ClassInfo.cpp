/*
 * Hands a class record's value reads to the analyser, passing the record itself.
 */
#include "legacy_transfer/ClassInfo.h"

#include "legacy_transfer/BinarySerializationStreamAnalyzer.h"

namespace VTL_123 {

bool ClassInfo::ReadValueInfo(BinarySerializationStreamAnalyzer& analyzer) {
    return analyzer.ReadClassValues(*this);
}

}  // namespace VTL_123
