#pragma once

#include <cassert>
#include <cstddef>
#include <initializer_list>
#include <map>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/com/dispatch_args.h"

// IDispatch::Invoke as a table from dispid to member function. A method's arguments are read
// by its parameter types through ReadArgs; a method whose last parameter is an out pointer of
// a value type answers that value through Answer. A property pairs a getter with a setter.
//
//   HRESULT CThing::Invoke(DISPID dispid, const std::vector<com::Variant>& args,
//                          com::Variant* result) {
//       static const com::DispatchTable<CThing> table{
//           {IThing::kDispidAdd, com::Method<&CThing::Add>},
//           {IThing::kDispidName, com::Property<&CThing::get_Name, &CThing::put_Name>},
//       };
//       return table.Invoke(*this, dispid, args, result);
//   }
namespace com {

template <class Object>
using DispatchHandler = HRESULT (*)(Object& object, const std::vector<Variant>& args,
                                    Variant* result);

namespace dispatch_detail {

template <class Member>
struct Signature;

template <class C, class... P>
struct Signature<HRESULT (C::*)(P...)> {
    using Class = C;
    using Params = std::tuple<P...>;
    static constexpr std::size_t kCount = sizeof...(P);
};

template <auto member>
using ClassOf = typename Signature<decltype(member)>::Class;

template <auto member, std::size_t index>
using ParamOf = std::tuple_element_t<index, typename Signature<decltype(member)>::Params>;

// An argument of parameter type P: held while read, then passed.
template <class P>
struct InArg {
    using Held = std::remove_cvref_t<P>;
    static const Held& Pass(const Held& held) { return held; }
};

template <>
struct InArg<IDispatch*> {
    using Held = ComPtr<IDispatch>;
    static IDispatch* Pass(const Held& held) { return held.get(); }
};

// A last parameter of type P that takes the answer, when it is one.
template <class P>
struct OutArg {
    static constexpr bool kIs = false;
};

template <class T>
requires std::is_same_v<T, int16_t> || std::is_same_v<T, int32_t> || std::is_same_v<T, uint32_t> ||
    std::is_same_v<T, double> || std::is_same_v<T, std::string>
struct OutArg<T*> {
    static constexpr bool kIs = true;
    using Held = T;
    static T* Pass(Held& held) { return &held; }
    static T Value(Held& held) { return std::move(held); }
};

template <>
struct OutArg<IDispatch**> {
    static constexpr bool kIs = true;
    using Held = ComPtr<IDispatch>;
    static IDispatch** Pass(Held& held) { return held.Put(); }
    static IDispatch* Value(Held& held) { return held.get(); }
};

template <auto member>
constexpr bool Answers() {
    constexpr std::size_t count = Signature<decltype(member)>::kCount;
    if constexpr (count == 0) {
        return false;
    } else {
        return OutArg<ParamOf<member, count - 1>>::kIs;
    }
}

// Reads the parameters `index...` from `args` and calls the member with them and `extra`.
template <auto member, std::size_t... index, class... Extra>
HRESULT ReadAndCall(ClassOf<member>& object, const std::vector<Variant>& args,
                    std::index_sequence<index...>, Extra... extra) {
    [[maybe_unused]] std::tuple<typename InArg<ParamOf<member, index>>::Held...> held;
    if (const HRESULT hr = ReadArgs(args, &std::get<index>(held)...); FAILED(hr)) {
        return hr;
    }
    return (object.*member)(InArg<ParamOf<member, index>>::Pass(std::get<index>(held))...,
                            extra...);
}

template <auto member>
HRESULT CallMethod(ClassOf<member>& object, const std::vector<Variant>& args, Variant* result) {
    constexpr std::size_t count = Signature<decltype(member)>::kCount;
    if constexpr (Answers<member>()) {
        using Out = OutArg<ParamOf<member, count - 1>>;
        typename Out::Held answer{};
        const HRESULT hr = ReadAndCall<member>(object, args, std::make_index_sequence<count - 1>{},
                                               Out::Pass(answer));
        return FAILED(hr) ? hr : Answer(result, Out::Value(answer));
    } else {
        return ReadAndCall<member>(object, args, std::make_index_sequence<count>{});
    }
}

// A call with as many arguments as the getter reads gets; any other is a put.
template <auto getter, auto setter>
HRESULT CallProperty(ClassOf<getter>& object, const std::vector<Variant>& args, Variant* result) {
    static_assert(Answers<getter>(), "a property's getter answers through its last parameter");
    static_assert(std::is_same_v<ClassOf<getter>, ClassOf<setter>>);
    if (args.size() + 1 == Signature<decltype(getter)>::kCount) {
        return CallMethod<getter>(object, args, result);
    }
    return CallMethod<setter>(object, args, result);
}

template <class Object, HRESULT refusal>
HRESULT Refuse(Object&, const std::vector<Variant>&, Variant*) {
    return refusal;
}

}  // namespace dispatch_detail

// A method (or a read-only property), called with the arguments read by its parameter types.
template <auto member>
inline constexpr DispatchHandler<dispatch_detail::ClassOf<member>> Method =
    &dispatch_detail::CallMethod<member>;

// A property: `getter` when the call has the getter's arguments, `setter` otherwise.
template <auto getter, auto setter>
inline constexpr DispatchHandler<dispatch_detail::ClassOf<getter>> Property =
    &dispatch_detail::CallProperty<getter, setter>;

// A member that is not callable through Invoke: every call answers `refusal`.
template <class Object, HRESULT refusal>
inline constexpr DispatchHandler<Object> Refuse = &dispatch_detail::Refuse<Object, refusal>;

template <class Object>
class DispatchTable {
  public:
    DispatchTable(std::initializer_list<std::pair<const DISPID, DispatchHandler<Object>>> routes)
        : routes_(routes) {
        assert(routes_.size() == routes.size() && "a dispid routed twice");
    }

    // The member routed at `dispid` with `args`; DISP_E_MEMBERNOTFOUND when there is none.
    HRESULT Invoke(Object& object, DISPID dispid, const std::vector<Variant>& args,
                   Variant* result) const {
        const auto route = routes_.find(dispid);
        return route == routes_.end() ? DISP_E_MEMBERNOTFOUND : route->second(object, args, result);
    }

  private:
    std::map<DISPID, DispatchHandler<Object>> routes_;
};

}  // namespace com
