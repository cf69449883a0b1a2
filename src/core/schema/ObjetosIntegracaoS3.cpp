// S3 receives each person of an integrated kind through its function
// `fpessoalcdfun`, called by one procedure from a trigger on `pessoas`.
#include "core/schema/ObjetosIntegracao.h"
#include "core/schema/TriggersModelo.h"

namespace kelpo::core {

namespace {

const char16_t* const kSemLink =
    uR"(raise exception 'Integração S3: o link do S3 (nomeDblinkIntegracaoS3) não está configurado.';)";

// The partner's answer is not used; the call rides the caller's
// transaction, so a person rolled back here never reaches S3.
const char16_t* const kProcedure =
    uR"(perform {{funcao}}(cEmpresa, cMatricula, cFuncao, cDepartamento, cNome, cCPF, dDataAdmissao,
  dDataNascimento);)";

// The registration is a fixed-length text of 22 characters. With no
// settings row (removed after the build), nothing is sent.
const char16_t* const kTrigger =
    uR"(declare
cIntegrar_funcionarioS3 char(1);
cIntegrar_estagiarioS3 char(1);
cIntegrar_autonomoS3 char(1);
cIntegrar_diretorS3 char(1);
cIntegrar_terceitoS3 char(1);
cTipoIntegracaoMatricula char(1);
cMatricula varchar(22);
begin
select case when strpos(upper(coalesce(p.tiposcolabsintegradoss3, '')), 'F') > 0 then '1' else '0' end,
       case when strpos(upper(coalesce(p.tiposcolabsintegradoss3, '')), 'E') > 0 then '1' else '0' end,
       case when strpos(upper(coalesce(p.tiposcolabsintegradoss3, '')), 'A') > 0 then '1' else '0' end,
       case when strpos(upper(coalesce(p.tiposcolabsintegradoss3, '')), 'D') > 0 then '1' else '0' end,
       case when strpos(upper(coalesce(p.tiposcolabsintegradoss3, '')), 'R') > 0 then '1' else '0' end,
       p.tipointegracaomatriculas3
  into cIntegrar_funcionarioS3, cIntegrar_estagiarioS3, cIntegrar_autonomoS3, cIntegrar_diretorS3,
       cIntegrar_terceitoS3, cTipoIntegracaoMatricula
  from fp_parametros_gerais p limit 1;
if not found then
  return null;
end if;
cMatricula := rpad(case cTipoIntegracaoMatricula
                     when '0' then new.id::text
                     when '1' then new.codigo::text
                     when '2' then concat(new.codigo::text, new.tipopessoa::text, new.codhierarquia::text)
                   end, 22);
if (new.tipopessoa = 'F' and cIntegrar_funcionarioS3 = '1') or (new.tipopessoa = 'E' and cIntegrar_estagiarioS3 = '1')
   or (new.tipopessoa = 'A' and cIntegrar_autonomoS3 = '1') or (new.tipopessoa = 'D' and cIntegrar_diretorS3 = '1')
   or (new.tipopessoa = 'R' and cIntegrar_terceitoS3 = '1') then
  call sp_s3_pessoas_imp(new.codhierarquia::varchar, cMatricula, new.codfuncao::varchar,
    new.coddepartamento::varchar, new.nome::varchar, new.cpf::varchar, new.dataadmissao, new.datanascimento);
end if;
return null;
end;)";

}  // namespace

TObjetosIntegracao criarObjetosS3(const TLocalParceiro& s3) {
  TObjetosIntegracao out;
  auto p = std::make_unique<TStoredProcedure>(QStringLiteral("sp_s3_pessoas_imp"), false);
  for (const char* l :
       {"cEmpresa varchar, ", "cMatricula varchar, ", "cFuncao varchar, ", "cDepartamento varchar, ",
        "cNome varchar, ", "cCPF varchar, ", "dDataAdmissao oracle.date, ", "dDataNascimento oracle.date"})
    p->addParametros(QString::fromLatin1(l));
  if (s3.link.trimmed().isEmpty())
    adicionarModelo(*p, kSemLink);
  else
    adicionarModelo(*p, kProcedure, {{QStringLiteral("funcao"), s3.tabela(QStringLiteral("fpessoalcdfun"))}});
  out.procedures.push_back(std::move(p));
  out.triggers.push_back(triggerDoModelo(QStringLiteral("tr_s3_pessoas_imp"), QStringLiteral("pessoas"),
                                         evAfter, acInsert | acUpdate, kTrigger));
  return out;
}

}  // namespace kelpo::core
