#pragma once
// The exceptions of the XML document library. Each carries its finished message; the
// constructors from arguments build the library's fixed message forms.
#include <exception>
#include <string>
#include <utility>

namespace TXML {

class Node;
class Value;

class TXMLException : public std::exception {
public:
    explicit TXMLException(std::string message);
    // The other exception's text is appended to the message.
    TXMLException(const std::string& message, const std::exception& inner);

    const char* what() const noexcept override { return message.c_str(); }

private:
    std::string message;
};

class EInvalidArgument : public TXMLException {
public:
    explicit EInvalidArgument(std::string message) : TXMLException(std::move(message)) {}
    // "TXML::Node(<node>)-><operation>(): <text>"
    EInvalidArgument(const Node& node, const char* operation, const char* text);
    // "TXML::Node(<node>)-><operation>(): Invalid index <index> (container.count=<count>)"
    EInvalidArgument(const Node& node, const char* operation, int index, int count);
};

class EInvalidType : public TXMLException {
public:
    explicit EInvalidType(std::string message) : TXMLException(std::move(message)) {}
    // "TXML::Node(<node>)-><operation>(): '<value>' with type [<requested>] but value type is [<actual>]"
    EInvalidType(const Node& node, const Value& value, int requestedType, const char* operation);
};

class EValueNotFound : public TXMLException {
public:
    explicit EValueNotFound(std::string message) : TXMLException(std::move(message)) {}
    // "TXML::Node(<node>)-><operation>(): cannot find value '<value>'"
    EValueNotFound(const Node& node, const char* valueName, const char* operation);
};

class ENodeNotFound : public TXMLException {
public:
    explicit ENodeNotFound(std::string message) : TXMLException(std::move(message)) {}
    // "TXML::Node(<node>)-><operation>(): cannot find node '<child>'"
    ENodeNotFound(const Node& node, const char* childName, const char* operation);
};

class ENodeNameCheckFailed : public TXMLException {
public:
    explicit ENodeNameCheckFailed(std::string message) : TXMLException(std::move(message)) {}
    // "TXML::Node(<node>): node name is '<node>' but '<required>' required"
    ENodeNameCheckFailed(const Node& node, const char* requiredName);
};

class ESyntaxError : public TXMLException {
public:
    explicit ESyntaxError(std::string message) : TXMLException(std::move(message)) {}
};

class EFileIOException : public TXMLException {
public:
    explicit EFileIOException(std::string message) : TXMLException(std::move(message)) {}
};

}  // namespace TXML
