// Payable titles in Fortes: one title with a single instalment per call,
// and its removal.
#include "core/schema/ObjetosIntegracao.h"

namespace kelpo::core {

namespace {

std::unique_ptr<TStoredProcedure> procedure(const char* nome, const QString& parametros) {
  auto p = std::make_unique<TStoredProcedure>(QString::fromLatin1(nome), true);
  p->addParametros(parametros);
  return p;
}

void semLink(TStoredMethod& p) {
  p.addSQL(QStringLiteral(
      "raise exception 'Integração Fortes: o link do Fortes (nomeDblinkIntegracaoFortes) não está "
      "configurado.';"));
}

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
    semLink(*p);
    out.procedures.push_back(std::move(p));
    return;
  }
  for (const char* v : {"v_empresa varchar(4) := lpad(p_sEmpresa, 4, '0');",
                        "v_filial varchar(4) := lpad(p_sFilial, 4, '0');",
                        "v_fornecedor varchar(6) := lpad(p_sFornecedor, 6, '0');",
                        "v_tipoconta varchar(3) := lpad(p_sTipoConta, 3, '0');",
                        "v_mes varchar(6) := to_char(localtimestamp, 'YYYYMM');", "v_sequencia bigint;",
                        "v_codigo varchar(11);"})
    p->addVariaveis(QString::fromLatin1(v));
  const QString est = fortes.tabela(QStringLiteral("est"));
  const QString frn = fortes.tabela(QStringLiteral("frn"));
  const QString tdc = fortes.tabela(QStringLiteral("tdc"));
  const QString cpg = fortes.tabela(QStringLiteral("cpg"));
  const QString vcp = fortes.tabela(QStringLiteral("vcp"));
  p->addSQL(QStringLiteral(
                "if not exists (select 1 from %1 where emp_codigo = v_empresa and codigo = v_filial) then")
                .arg(est));
  p->addSQL(QStringLiteral(
      "  raise exception '-20101: Unidade: % de negocio não cadastrado no Fortes', v_filial;"));
  p->addSQL(QStringLiteral("end if;"));
  p->addSQL(QStringLiteral("if not exists (select 1 from %1 where codigo = v_fornecedor) then").arg(frn));
  p->addSQL(
      QStringLiteral("  raise exception '-20101: Forncedor: % não cadastrado no Fortes', v_fornecedor;"));
  p->addSQL(QStringLiteral("end if;"));
  p->addSQL(QStringLiteral("if not exists (select 1 from %1 where codigo = v_tipoconta) then").arg(tdc));
  p->addSQL(
      QStringLiteral("  raise exception '-20101: Tipo de conta: % não cadastrado no Fortes', v_tipoconta;"));
  p->addSQL(QStringLiteral("end if;"));
  // The next running number of the company's titles of this month.
  p->addSQL(
      QStringLiteral("select coalesce(max(substr(codigo, 7, 5)::bigint), 0) + 1 into v_sequencia from %1 "
                     "where emp_codigo = v_empresa and substr(codigo, 1, 6) = v_mes;")
          .arg(cpg));
  p->addSQL(QStringLiteral("v_codigo := v_mes || lpad(v_sequencia::text, 5, '0');"));
  p->addSQL(QStringLiteral(
                "insert into %1 (emp_codigo, codigo, est_codigo, frn_codigo, tdc_codigo, valor, "
                "valorbruto, dtemissao, dtentrada, documento, origemcpg, explanunico, usarindexadorvenc, "
                "jaexportado) values (v_empresa, v_codigo, v_filial, v_fornecedor, v_tipoconta, "
                "p_nValor, p_nValor, p_dDataEmissao, p_dDataEntrada, p_sDocumento, 'O', 0, 0, 0);")
                .arg(cpg));
  p->addSQL(
      QStringLiteral("insert into %1 (emp_codigo, cpg_codigo, data, sequencial, numtit, valor, autorizado, "
                     "valorbruto, enviado, agencia, cc, dvconta, dvag, frn_codigo) values (v_empresa, "
                     "v_codigo, p_dDataVencimento, 1, p_sNumeroTitulo, p_nValor, "
                     "coalesce(nullif(trim(p_cRequerAutorizacao), ''), '0'), p_nValor, 0, p_sAgencia, "
                     "p_sContaCorrente, p_sDVConta, p_sDVAgencia, v_fornecedor);")
          .arg(vcp));
  out.procedures.push_back(std::move(p));
}

void montarStoredProceduresExclusaoImportacaoFortes(TObjetosIntegracao& out, const TLocalParceiro& fortes) {
  auto p = procedure("sp_exclusao_titulos_fortes",
                     QStringLiteral("p_sEmpresa varchar, p_sFornecedor varchar, p_sNumeroTitulo varchar"));
  if (fortes.link.trimmed().isEmpty()) {
    semLink(*p);
    out.procedures.push_back(std::move(p));
    return;
  }
  for (const char* v : {"v_empresa varchar(4) := lpad(p_sEmpresa, 4, '0');",
                        "v_fornecedor varchar(6) := lpad(p_sFornecedor, 6, '0');", "v_codigo varchar(11);"})
    p->addVariaveis(QString::fromLatin1(v));
  const QString cpg = fortes.tabela(QStringLiteral("cpg"));
  const QString vcp = fortes.tabela(QStringLiteral("vcp"));
  p->addSQL(QStringLiteral("begin"));
  p->addSQL(QStringLiteral(
                "  select cpg_codigo into strict v_codigo from %1 where emp_codigo = v_empresa and numtit "
                "= p_sNumeroTitulo and frn_codigo = v_fornecedor;")
                .arg(vcp));
  p->addSQL(QStringLiteral("exception when no_data_found then"));
  p->addSQL(QStringLiteral("  raise exception '-20101: título não encontrado!';"));
  p->addSQL(QStringLiteral("end;"));
  p->addSQL(QStringLiteral(
                "delete from %1 where emp_codigo = v_empresa and numtit = p_sNumeroTitulo and frn_codigo "
                "= v_fornecedor;")
                .arg(vcp));
  p->addSQL(
      QStringLiteral("delete from %1 where emp_codigo = v_empresa and codigo = v_codigo and frn_codigo = "
                     "v_fornecedor;")
          .arg(cpg));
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
