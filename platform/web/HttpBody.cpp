/*
 * Builds request bodies: each factory sets the kind together with the data that kind uses, and
 * HttpTransfer::SetBody later switches on the kind to decide what is sent.
 */
#include "platform/web/HttpTypes.h"

namespace framework {

HttpBody HttpBody::Raw(std::vector<std::uint8_t> bytes, std::string contentType) {
    HttpBody body;
    body.BodyKind = Kind::Bytes;
    body.Bytes = std::move(bytes);
    body.ContentType = std::move(contentType);
    return body;
}

HttpBody HttpBody::Multipart(std::vector<HttpFormField> fields) {
    HttpBody body;
    body.BodyKind = Kind::MultipartForm;
    body.Fields = std::move(fields);
    return body;
}

HttpBody HttpBody::UrlEncoded(std::vector<HttpFormField> fields) {
    HttpBody body;
    body.BodyKind = Kind::UrlEncodedForm;
    body.Fields = std::move(fields);
    return body;
}

}  // namespace framework
