#pragma once

#include <string>
#include <vector>

namespace System::Globalization {

// A culture's number symbols and separators (UTF-8). Default construction gives
// the invariant values, writable.
class NumberFormatInfo {
public:
    NumberFormatInfo();

    static const NumberFormatInfo& getInvariantInfoProperty();
    // A writable copy, and a read-only copy, of `info`.
    NumberFormatInfo Clone() const;
    static NumberFormatInfo ReadOnly(const NumberFormatInfo& info);

    bool getIsReadOnlyProperty() const { return isReadOnly_; }

    const std::string& getNumberDecimalSeparatorProperty() const { return numberDecimalSeparator_; }
    const std::string& getNumberGroupSeparatorProperty() const { return numberGroupSeparator_; }
    int getNumberDecimalDigitsProperty() const { return numberDecimalDigits_; }
    int getNumberNegativePatternProperty() const { return numberNegativePattern_; }
    const std::vector<int>& getNumberGroupSizesProperty() const { return numberGroupSizes_; }
    const std::string& getCurrencyDecimalSeparatorProperty() const { return currencyDecimalSeparator_; }
    const std::string& getCurrencyGroupSeparatorProperty() const { return currencyGroupSeparator_; }
    const std::string& getCurrencySymbolProperty() const { return currencySymbol_; }
    int getCurrencyDecimalDigitsProperty() const { return currencyDecimalDigits_; }
    int getCurrencyPositivePatternProperty() const { return currencyPositivePattern_; }
    int getCurrencyNegativePatternProperty() const { return currencyNegativePattern_; }
    const std::vector<int>& getCurrencyGroupSizesProperty() const { return currencyGroupSizes_; }
    const std::string& getNegativeSignProperty() const { return negativeSign_; }
    const std::string& getPositiveSignProperty() const { return positiveSign_; }
    const std::string& getNaNSymbolProperty() const { return naNSymbol_; }
    const std::string& getPositiveInfinitySymbolProperty() const { return positiveInfinitySymbol_; }
    const std::string& getNegativeInfinitySymbolProperty() const { return negativeInfinitySymbol_; }
    const std::string& getPercentSymbolProperty() const { return percentSymbol_; }
    const std::string& getPerMilleSymbolProperty() const { return perMilleSymbol_; }
    const std::string& getPercentDecimalSeparatorProperty() const { return percentDecimalSeparator_; }
    const std::string& getPercentGroupSeparatorProperty() const { return percentGroupSeparator_; }
    int getPercentDecimalDigitsProperty() const { return percentDecimalDigits_; }
    int getPercentPositivePatternProperty() const { return percentPositivePattern_; }
    int getPercentNegativePatternProperty() const { return percentNegativePattern_; }
    const std::vector<int>& getPercentGroupSizesProperty() const { return percentGroupSizes_; }
    int getDigitSubstitutionProperty() const { return digitSubstitution_; }
    const std::vector<std::string>& getNativeDigitsProperty() const { return nativeDigits_; }

    // Decimal separators refuse the empty string; every setter refuses a read-only instance.
    void setNumberDecimalSeparatorProperty(const std::string& value);
    void setNumberGroupSeparatorProperty(const std::string& value);
    void setCurrencyDecimalSeparatorProperty(const std::string& value);
    void setCurrencyGroupSeparatorProperty(const std::string& value);
    void setPercentDecimalSeparatorProperty(const std::string& value);
    void setPercentGroupSeparatorProperty(const std::string& value);
    void setCurrencySymbolProperty(const std::string& value);
    void setNegativeSignProperty(const std::string& value);
    void setPositiveSignProperty(const std::string& value);
    void setNaNSymbolProperty(const std::string& value);
    void setPositiveInfinitySymbolProperty(const std::string& value);
    void setNegativeInfinitySymbolProperty(const std::string& value);
    void setPercentSymbolProperty(const std::string& value);
    void setPerMilleSymbolProperty(const std::string& value);

private:
    void setSymbol(std::string& field, const std::string& value);
    void setDecimalSeparator(std::string& field, const std::string& value);

    bool isReadOnly_ = false;
    std::string numberDecimalSeparator_ = ".";
    std::string numberGroupSeparator_ = ",";
    int numberDecimalDigits_ = 2;
    int numberNegativePattern_ = 1;
    std::vector<int> numberGroupSizes_{3};
    std::string currencyDecimalSeparator_ = ".";
    std::string currencyGroupSeparator_ = ",";
    std::string currencySymbol_ = "\u00A4";
    int currencyDecimalDigits_ = 2;
    int currencyPositivePattern_ = 0;
    int currencyNegativePattern_ = 0;
    std::vector<int> currencyGroupSizes_{3};
    std::string negativeSign_ = "-";
    std::string positiveSign_ = "+";
    std::string naNSymbol_ = "NaN";
    std::string positiveInfinitySymbol_ = "Infinity";
    std::string negativeInfinitySymbol_ = "-Infinity";
    std::string percentSymbol_ = "%";
    std::string perMilleSymbol_ = "\u2030";
    std::string percentDecimalSeparator_ = ".";
    std::string percentGroupSeparator_ = ",";
    int percentDecimalDigits_ = 2;
    int percentPositivePattern_ = 0;
    int percentNegativePattern_ = 0;
    std::vector<int> percentGroupSizes_{3};
    int digitSubstitution_ = 1;
    std::vector<std::string> nativeDigits_{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
};

}  // namespace System::Globalization
