// Payable titles in Fortes: one title with a single instalment per call,
// and its removal.
#include "core/schema/ObjetosIntegracao.h"
#include "core/schema/TriggersModelo.h"

namespace kelpo::core {

namespace {

std::unique_ptr<TStoredProcedure> procedure(const char* nome, const QString& parametros) {
  auto p = std::make_unique<TStoredProcedure>(QString::fromLatin1(nome), true);
  p->addParametros(parametros);
  return p;
}

const char16_t* const kSemLink =
    uR"(raise exception 'Integração Fortes: o link do Fortes (nomeDblinkIntegracaoFortes) não está configurado.';)";

// The next running number of the company's titles of this month names the
// title.
const char16_t* const kTitulo =
    uR"(if not exists (select 1 from {{est}} where emp_codigo = v_empresa and codigo = v_filial) then
  raise exception '-20101: Unidade: % de negocio não cadastrado no Fortes', v_filial;
end if;
if not exists (select 1 from {{frn}} where codigo = v_fornecedor) then
  raise exception '-20101: Forncedor: % não cadastrado no Fortes', v_fornecedor;
end if;
if not exists (select 1 from {{tdc}} where codigo = v_tipoconta) then
  raise exception '-20101: Tipo de conta: % não cadastrado no Fortes', v_tipoconta;
end if;
select coalesce(max(substr(codigo, 7, 5)::bigint), 0) + 1 into v_sequencia from {{cpg}}
  where emp_codigo = v_empresa and substr(codigo, 1, 6) = v_mes;
v_codigo := v_mes || lpad(v_sequencia::text, 5, '0');
insert into {{cpg}} (emp_codigo, codigo, est_codigo, frn_codigo, tdc_codigo, valor, valorbruto, dtemissao, dtentrada,
    documento, origemcpg, explanunico, usarindexadorvenc, jaexportado)
  values (v_empresa, v_codigo, v_filial, v_fornecedor, v_tipoconta, p_nValor, p_nValor, p_dDataEmissao, p_dDataEntrada,
    p_sDocumento, 'O', 0, 0, 0);
insert into {{vcp}} (emp_codigo, cpg_codigo, data, sequencial, numtit, valor, autorizado, valorbruto, enviado, agencia,
    cc, dvconta, dvag, frn_codigo)
  values (v_empresa, v_codigo, p_dDataVencimento, 1, p_sNumeroTitulo, p_nValor,
    coalesce(nullif(trim(p_cRequerAutorizacao), ''), '0'), p_nValor, 0, p_sAgencia, p_sContaCorrente, p_sDVConta,
    p_sDVAgencia, v_fornecedor);)";

const char16_t* const kExclusao =
    uR"(begin
  select cpg_codigo into strict v_codigo from {{vcp}}
    where emp_codigo = v_empresa and numtit = p_sNumeroTitulo and frn_codigo = v_fornecedor;
exception when no_data_found then
  raise exception '-20101: título não encontrado!';
end;
delete from {{vcp}} where emp_codigo = v_empresa and numtit = p_sNumeroTitulo and frn_codigo = v_fornecedor;
delete from {{cpg}} where emp_codigo = v_empresa and codigo = v_codigo and frn_codigo = v_fornecedor;)";

void montarStoredProceduresImportacaoFortes(TObjetosIntegracao& out, const TLocalParceiro& fortes) {
  auto p =
      procedure("sp_fortes_titulos_imp",
                QStringLiteral(
                    "p_sEmpresa varchar, p_sFilial varchar, p_sFornecedor varchar, p_sTipoConta varchar, "
                    "p_nValor numeric, p_dDataEmissao oracle.date, p_dDataEntrada oracle.date, p_sDocumento "
                    "varchar, p_dDataVencimento oracle.date, p_sAgencia varchar, p_sContaCorrente varchar, "
                    "p_sDVAgencia varchar, p_sDVConta varchar, p_sNumeroTitulo varchar, p_cRequerAutorizacao "
                    "char"));
  if (fortes.link.trimmed().isEmpty()) {
    adicionarModelo(*p, kSemLink);
    out.procedures.push_back(std::move(p));
    return;
  }
  p->addVariaveis(
      preencherModelo(uR"(v_empresa varchar(4) := lpad(p_sEmpresa, 4, '0');
v_filial varchar(4) := lpad(p_sFilial, 4, '0');
v_fornecedor varchar(6) := lpad(p_sFornecedor, 6, '0');
v_tipoconta varchar(3) := lpad(p_sTipoConta, 3, '0');
v_mes varchar(6) := to_char(kelpo_agora(), 'YYYYMM');
v_sequencia bigint;
v_codigo varchar(11);)"));
  adicionarModelo(*p, kTitulo,
                  {{"est", fortes.tabela(QStringLiteral("est"))},
                   {"frn", fortes.tabela(QStringLiteral("frn"))},
                   {"tdc", fortes.tabela(QStringLiteral("tdc"))},
                   {"cpg", fortes.tabela(QStringLiteral("cpg"))},
                   {"vcp", fortes.tabela(QStringLiteral("vcp"))}});
  out.procedures.push_back(std::move(p));
}

void montarStoredProceduresExclusaoImportacaoFortes(TObjetosIntegracao& out, const TLocalParceiro& fortes) {
  auto p = procedure("sp_exclusao_titulos_fortes",
                     QStringLiteral("p_sEmpresa varchar, p_sFornecedor varchar, p_sNumeroTitulo varchar"));
  if (fortes.link.trimmed().isEmpty()) {
    adicionarModelo(*p, kSemLink);
    out.procedures.push_back(std::move(p));
    return;
  }
  p->addVariaveis(
      preencherModelo(uR"(v_empresa varchar(4) := lpad(p_sEmpresa, 4, '0');
v_fornecedor varchar(6) := lpad(p_sFornecedor, 6, '0');
v_codigo varchar(11);)"));
  adicionarModelo(
      *p, kExclusao,
      {{"cpg", fortes.tabela(QStringLiteral("cpg"))}, {"vcp", fortes.tabela(QStringLiteral("vcp"))}});
  out.procedures.push_back(std::move(p));
}

}  // namespace

TObjetosIntegracao criarObjetosFortes(const TLocalParceiro& fortes) {
  TObjetosIntegracao out;
  montarStoredProceduresImportacaoFortes(out, fortes);
  montarStoredProceduresExclusaoImportacaoFortes(out, fortes);
  return out;
}

}  // namespace kelpo::core
