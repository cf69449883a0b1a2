// The web-API monitor package: the outcome of the jobs that call the web API.
#include "core/schema/packages/PackageCollection.h"
#include "core/schema/packages/RotinaPacote.h"

namespace kelpo::core {

namespace {

const char16_t* const kRegistro =
    uR"(insert into brenn_monitor_log (nome_job, datahora_execucao, status_execucao, msg_retorno)
values ('{{job}}', localtimestamp, '{{status}}', msg);)";

}  // namespace

std::unique_ptr<TPackage> TPackageCollection::GetPackageBrenn() {
  auto p = std::make_unique<TPackage>(QStringLiteral("brenn"));
  const struct {
    const char* nome;
    const char* job;
    const char* status;
  } kRotinas[] = {
      {"sRegLogOk", "s_ctenv_esocial", "S"},
      {"sRegLogFail", "s_ctenv_esocial", "F"},
      {"rRegLogOk", "s_ctenv_reinf", "S"},
      {"rRegLogFail", "s_ctenv_reinf", "F"},
  };
  for (const auto& r : kRotinas)
    pacotes::adicionar(*p, {r.nome, u"msg varchar", u"void", u"", kRegistro},
                       {{QStringLiteral("job"), QString::fromLatin1(r.job)},
                        {QStringLiteral("status"), QString::fromLatin1(r.status)}});
  return p;
}

}  // namespace kelpo::core
