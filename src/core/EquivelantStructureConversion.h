#pragma once

#include <string_view>
#include <tuple>
#include <type_traits>

// Copies same-named public properties from one type into a new object of another. A type
// takes part by listing its properties, in order:
//   static constexpr auto Properties() {
//       return std::make_tuple(EquivelantStructureConversion::Property("Name", &T::Name), ...);
//   }
// Only a same-named property of the same type is copied; one of another type is left at its
// default rather than converted.
class EquivelantStructureConversion {
public:
    template <typename Owner, typename Member>
    struct Property {
        constexpr Property(std::string_view propertyName, Member Owner::*memberPointer)
            : name(propertyName), member(memberPointer) {}
        std::string_view name;
        Member Owner::*member;
    };

    template <typename In, typename Out>
    static Out Convert(const In& input) {
        Out output{};
        std::apply([&](const auto&... from) { (CopyToSameName(input, output, from), ...); },
                   In::Properties());
        return output;
    }

private:
    template <typename In, typename Out, typename FromProperty>
    static void CopyToSameName(const In& input, Out& output, const FromProperty& from) {
        std::apply([&](const auto&... to) { (CopyIfSameName(input, output, from, to), ...); },
                   Out::Properties());
    }

    template <typename In, typename Out, typename FromProperty, typename ToProperty>
    static void CopyIfSameName(const In& input, Out& output, const FromProperty& from, const ToProperty& to) {
        using Source = std::remove_cvref_t<decltype(input.*(from.member))>;
        using Target = std::remove_cvref_t<decltype(output.*(to.member))>;
        if constexpr (std::is_same_v<Target, Source>) {
            if (from.name == to.name) {
                output.*(to.member) = input.*(from.member);
            }
        }
    }
};
