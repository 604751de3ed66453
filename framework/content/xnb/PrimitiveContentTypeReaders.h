#pragma once

#include "framework/content/xnb/ValueReader.h"
#include "runtime/BinaryReader.h"

#include <string>

namespace VRA::Internal::Xnb {

// Each reads exactly what the binary reader's operation of the same name reads.
using BooleanReader = ValueReader<bool, &System::IO::BinaryReader::ReadBoolean>;
using ByteReader = ValueReader<unsigned char, &System::IO::BinaryReader::ReadByte>;
using SByteReader = ValueReader<signed char, &System::IO::BinaryReader::ReadSByte>;
using Int16Reader = ValueReader<short, &System::IO::BinaryReader::ReadInt16>;
using UInt16Reader = ValueReader<unsigned short, &System::IO::BinaryReader::ReadUInt16>;
using Int32Reader = ValueReader<int, &System::IO::BinaryReader::ReadInt32>;
using UInt32Reader = ValueReader<unsigned int, &System::IO::BinaryReader::ReadUInt32>;
using Int64Reader = ValueReader<long long, &System::IO::BinaryReader::ReadInt64>;
using UInt64Reader = ValueReader<unsigned long long, &System::IO::BinaryReader::ReadUInt64>;
using SingleReader = ValueReader<float, &System::IO::BinaryReader::ReadSingle>;
using DoubleReader = ValueReader<double, &System::IO::BinaryReader::ReadDouble>;
using CharReader = ValueReader<char16_t, &System::IO::BinaryReader::ReadChar>;
using StringReader = ValueReader<std::string, &System::IO::BinaryReader::ReadString>;

// The thirteen primitive readers, the lists of String and Int32, the
// dictionaries from String to Int32 and to String, and the nullable readers
// of the twelve primitive value types.
void RegisterPrimitiveXnbReaders();

}  // namespace VRA::Internal::Xnb
