#include "framework/content/xnb/PrimitiveContentTypeReaders.h"

#include "framework/content/xnb/DictionaryReader.h"
#include "framework/content/xnb/ListReader.h"
#include "framework/content/xnb/NullableReader.h"

namespace VRA::Internal::Xnb {

void RegisterPrimitiveXnbReaders()
{
    RegisterValueReader<BooleanReader>(BuiltInReaderName("BooleanReader"), "System.Boolean");
    RegisterValueReader<ByteReader>(BuiltInReaderName("ByteReader"), "System.Byte");
    RegisterValueReader<SByteReader>(BuiltInReaderName("SByteReader"), "System.SByte");
    RegisterValueReader<Int16Reader>(BuiltInReaderName("Int16Reader"), "System.Int16");
    RegisterValueReader<UInt16Reader>(BuiltInReaderName("UInt16Reader"), "System.UInt16");
    RegisterValueReader<Int32Reader>(BuiltInReaderName("Int32Reader"), "System.Int32");
    RegisterValueReader<UInt32Reader>(BuiltInReaderName("UInt32Reader"), "System.UInt32");
    RegisterValueReader<Int64Reader>(BuiltInReaderName("Int64Reader"), "System.Int64");
    RegisterValueReader<UInt64Reader>(BuiltInReaderName("UInt64Reader"), "System.UInt64");
    RegisterValueReader<SingleReader>(BuiltInReaderName("SingleReader"), "System.Single");
    RegisterValueReader<DoubleReader>(BuiltInReaderName("DoubleReader"), "System.Double");
    RegisterValueReader<CharReader>(BuiltInReaderName("CharReader"), "System.Char");
    RegisterValueReader<StringReader>(BuiltInReaderName("StringReader"), "System.String");

    const std::string stringReader = BuiltInReaderName("StringReader");
    const std::string int32Reader = BuiltInReaderName("Int32Reader");
    RegisterListXnbReader<std::string>("System.String", stringReader);
    RegisterListXnbReader<int>("System.Int32", int32Reader);
    RegisterDictionaryXnbReader<std::string, int>("System.String", stringReader, "System.Int32", int32Reader);
    RegisterDictionaryXnbReader<std::string, std::string>("System.String", stringReader, "System.String", stringReader);

    RegisterNullableXnbReader<bool>("System.Boolean", BuiltInReaderName("BooleanReader"));
    RegisterNullableXnbReader<unsigned char>("System.Byte", BuiltInReaderName("ByteReader"));
    RegisterNullableXnbReader<signed char>("System.SByte", BuiltInReaderName("SByteReader"));
    RegisterNullableXnbReader<short>("System.Int16", BuiltInReaderName("Int16Reader"));
    RegisterNullableXnbReader<unsigned short>("System.UInt16", BuiltInReaderName("UInt16Reader"));
    RegisterNullableXnbReader<int>("System.Int32", int32Reader);
    RegisterNullableXnbReader<unsigned int>("System.UInt32", BuiltInReaderName("UInt32Reader"));
    RegisterNullableXnbReader<long long>("System.Int64", BuiltInReaderName("Int64Reader"));
    RegisterNullableXnbReader<unsigned long long>("System.UInt64", BuiltInReaderName("UInt64Reader"));
    RegisterNullableXnbReader<float>("System.Single", BuiltInReaderName("SingleReader"));
    RegisterNullableXnbReader<double>("System.Double", BuiltInReaderName("DoubleReader"));
    RegisterNullableXnbReader<char16_t>("System.Char", BuiltInReaderName("CharReader"));
}

}  // namespace VRA::Internal::Xnb
