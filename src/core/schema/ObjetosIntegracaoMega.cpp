// Mega receives one interface row per change of a person, position or
// payroll item, and a closed payroll on request.
#include "core/schema/ObjetosIntegracao.h"

namespace kelpo::core {

namespace {

// The columns every interface row starts with.
const QString kOperacao = QStringLiteral("int_st_operacao, int_dt_operacao, int_dt_processamento");
const QString kValoresOperacao = QStringLiteral("v_op, localtimestamp(0), null");

std::unique_ptr<TTrigger> trigger(const char* nome, const char* tabela, const QStringList& linhas) {
  auto t = std::make_unique<TTrigger>(QString::fromLatin1(nome), QString::fromLatin1(tabela), evBefore,
                                      acInsert | acUpdate | acDelete);
  for (const QString& l : linhas) t->addSQL(l);
  return t;
}

const char* const kLerCargaInicial =
    "select realizouintegracaomega::text into strict v_realizou from fp_parametros_gerais;";

std::unique_ptr<TTrigger> agentes(const QString& tab) {
  const QString colunas =
      QStringLiteral(
          "%1, agn_st_cpf, agn_st_nome, agn_ch_tipopessoafj, uf_st_sigla, pa_st_sigla, agn_st_status, "
          "agn_dt_iniciomov, agn_st_cnpj_empresa, fnc_st_alternativo")
          .arg(kOperacao);
  const auto preparar = [](const char* r) {
    const QString row = QString::fromLatin1(r);
    return QStringList{
        QStringLiteral(
            "  select numinscricao into strict v_cnpj from hierarquias where codigo = %1.codhierarquia;")
            .arg(row),
        QStringLiteral("  if nullif(trim(%1.cpf), '') is not null then").arg(row),
        QStringLiteral(
            "    v_cpf := concat(substr(%1.cpf, 1, 3), '.', substr(%1.cpf, 4, 3), '.', substr(%1.cpf, 7, "
            "3), '-', substr(%1.cpf, 10, 2));")
            .arg(row),
        QStringLiteral("  end if;"),
        QStringLiteral("  v_nome := %1.nome; v_uf := %1.uforigem; v_dtadm := %1.dataadmissao; v_cargo := "
                       "%1.codcargo;")
            .arg(row),
        QStringLiteral("  v_status := case when %1.inativo::text = '0' then 'A' else 'I' end;").arg(row)};
  };
  QStringList l{
      QStringLiteral("declare"),
      QStringLiteral("v_cnpj %1.agn_st_cnpj_empresa%type;").arg(tab),
      QStringLiteral("v_cpf %1.agn_st_cpf%type;").arg(tab),
      QStringLiteral("v_nome %1.agn_st_nome%type;").arg(tab),
      QStringLiteral("v_uf %1.uf_st_sigla%type;").arg(tab),
      QStringLiteral("v_status %1.agn_st_status%type;").arg(tab),
      QStringLiteral("v_dtadm %1.agn_dt_iniciomov%type;").arg(tab),
      QStringLiteral("v_cargo %1.fnc_st_alternativo%type;").arg(tab),
      QStringLiteral("v_op char(1);"),
      QStringLiteral("v_realizou text;"),
      QStringLiteral("v_mudou boolean := false;"),
      QStringLiteral("v_enviar boolean := false;"),
      QStringLiteral("begin"),
      QStringLiteral("if tg_op <> 'DELETE' and nullif(trim(new.codhierarquia::text), '') is not null then")};
  l << preparar("new");
  l << QString::fromLatin1(kLerCargaInicial);
  l << QStringLiteral("  if tg_op = 'INSERT' then") << QStringLiteral("    v_op := 'I';")
    << QStringLiteral("    v_enviar := v_cpf is not null;") << QStringLiteral("  else")
    << QStringLiteral(
           "    v_mudou := v_cpf is not null and (coalesce(nullif(trim(new.cpf), ''), '#') <> "
           "coalesce(nullif(trim(old.cpf), ''), '#') or new.nome is distinct from old.nome or "
           "new.uforigem is distinct from old.uforigem or new.inativo is distinct from old.inativo or "
           "new.dataadmissao is distinct from old.dataadmissao or new.codcargo is distinct from "
           "old.codcargo or new.codhierarquia is distinct from old.codhierarquia);")
    << QStringLiteral(
           "    v_op := case when exists (select 1 from %1 where agn_st_cpf = v_cpf) then 'U' else 'I' "
           "end;")
           .arg(tab)
    << QStringLiteral("    v_enviar := v_cpf is not null and (v_mudou or v_realizou = '0');")
    << QStringLiteral("  end if;")
    << QStringLiteral(
           "elsif tg_op <> 'INSERT' and nullif(trim(old.codhierarquia::text), '') is not null then");
  l << preparar("old");
  l << QStringLiteral("  v_op := 'D';")
    // An update that empties the employer notes no change: it is sent only
    // while the initial load is not done.
    << QStringLiteral("  if tg_op = 'UPDATE' then")
    << QString::fromLatin1("  ") + QString::fromLatin1(kLerCargaInicial)
    << QStringLiteral("    v_enviar := v_cpf is not null and v_realizou = '0';") << QStringLiteral("  else")
    << QStringLiteral("    v_enviar := v_cpf is not null;") << QStringLiteral("  end if;")
    << QStringLiteral("end if;") << QStringLiteral("if v_enviar then")
    << QStringLiteral(
           "  insert into %1 (%2) values (%3, v_cpf, v_nome, 'F', v_uf, 'BRA', v_status, v_dtadm, "
           "v_cnpj, v_cargo);")
           .arg(tab, colunas, kValoresOperacao)
    << QStringLiteral("end if;") << QStringLiteral("if tg_op = 'DELETE' then return old; end if;")
    << QStringLiteral("return new;") << QStringLiteral("end;");
  return trigger("tr_mega_agentes_imp", "pessoas", l);
}

// Positions and payroll items: code and name (and the item's nature).
std::unique_ptr<TTrigger> codigoNome(const char* nome, const char* tabelaLocal, const QString& tab,
                                     const QString& colCodigo, const QString& colNome,
                                     const QString& colNatureza) {
  const bool natureza = !colNatureza.isEmpty();
  const QString naturezaDe = QStringLiteral(
      "case %1.tipo when 'V' then 'Proventos' when 'D' then 'Descontos' when 'B' then 'Encargos' when 'I' "
      "then "
      "'Provisões' end");
  QStringList l{QStringLiteral("declare"), QStringLiteral("v_cod %1.%2%type;").arg(tab, colCodigo),
                QStringLiteral("v_nome %1.%2%type;").arg(tab, colNome)};
  if (natureza) l << QStringLiteral("v_natureza %1.%2%type;").arg(tab, colNatureza);
  l << QStringLiteral("v_op char(1);") << QStringLiteral("v_realizou text;")
    << QStringLiteral("v_enviar boolean := true;") << QStringLiteral("begin")
    << QString::fromLatin1(kLerCargaInicial) << QStringLiteral("if tg_op = 'DELETE' then")
    << QStringLiteral("  v_cod := old.codigo; v_nome := old.nome; v_op := 'D';");
  if (natureza) l << QStringLiteral("  v_natureza := %1;").arg(naturezaDe.arg(QStringLiteral("old")));
  l << QStringLiteral("else") << QStringLiteral("  v_cod := new.codigo; v_nome := new.nome; v_op := 'I';");
  if (natureza) l << QStringLiteral("  v_natureza := %1;").arg(naturezaDe.arg(QStringLiteral("new")));
  l << QStringLiteral("  if tg_op = 'UPDATE' then")
    << QStringLiteral(
           "    v_enviar := new.codigo is distinct from old.codigo or new.nome is distinct from old.nome "
           "or v_realizou = '0';")
    << QStringLiteral("    if exists (select 1 from %1 where %2 = v_cod) then v_op := 'U'; end if;")
           .arg(tab, colCodigo)
    << QStringLiteral("  end if;") << QStringLiteral("end if;") << QStringLiteral("if v_enviar then");
  if (natureza)
    l << QStringLiteral("  insert into %1 (%2, %3, %4, %5) values (%6, v_cod, v_nome, v_natureza);")
             .arg(tab, kOperacao, colCodigo, colNome, colNatureza, kValoresOperacao);
  else
    l << QStringLiteral("  insert into %1 (%2, %3, %4) values (%5, v_cod, v_nome);")
             .arg(tab, kOperacao, colCodigo, colNome, kValoresOperacao);
  l << QStringLiteral("end if;") << QStringLiteral("if tg_op = 'DELETE' then return old; end if;")
    << QStringLiteral("return new;") << QStringLiteral("end;");
  return trigger(nome, tabelaLocal, l);
}

void montarStoredProceduresImportacao(TObjetosIntegracao& out, const TLocalParceiro& mega) {
  auto p = std::make_unique<TStoredProcedure>(QStringLiteral("sp_mega_mov_folha"), true);
  p->addParametros(QStringLiteral("pidprocesso varchar, pano varchar, pmes varchar"));
  // The result's person is the person's id.
  p->addSQL(
      QStringLiteral(
          "insert into %1 (%2, int_st_lote, agn_st_cnpj_empresa, int_dt_competencia, agn_st_cpf, "
          "fnc_st_alternativo, eve_st_alternativo, eve_dt_data, eve_re_valor, pro_st_codigo, cus_st_codigo, "
          "int_in_tipo_contratacao)")
          .arg(mega.tabela(QStringLiteral("ado_int_movimento_folha")), kOperacao));
  p->addSQL(QStringLiteral(
      "select 'I', localtimestamp(0), null, pr.id, h.numinscricao, pr.datafim, p.cpf, p.codcargo, c.evento, "
      "pr.datapagamento, c.valor, d.int_codprojeto, d.codcentrocusto, case p.tipopessoa when 'F' then "
      "g.col_codfuncionario when 'E' then g.col_codestagiario when 'D' then g.col_coddiretor else "
      "g.col_codautonomo end"));
  p->addSQL(QStringLiteral(
      "from fp_calculado c join fp_processos pr on pr.id = c.idprocesso join competencias cp on cp.id = "
      "pr.idcompetencia join pessoas p on p.id = c.idpessoa join hierarquias h on h.codigo = p.codhierarquia "
      "join departamentos d on d.codigo = p.coddepartamento cross join (select * from fp_parametros_gerais "
      "limit 1) g"));
  p->addSQL(QStringLiteral(
      "where c.idprocesso = nullif(trim(pidprocesso), '')::numeric and c.provisao::text = '0' and "
      "pr.bloqueado::text = '1' and cp.ano = nullif(trim(pano), '')::numeric and cp.mes = "
      "nullif(trim(pmes), '')::numeric;"));
  out.procedures.push_back(std::move(p));
}

void montarTriggersImportacao(TObjetosIntegracao& out, const TLocalParceiro& mega) {
  out.triggers.push_back(agentes(mega.tabela(QStringLiteral("ado_int_agentes"))));
  out.triggers.push_back(
      codigoNome("tr_mega_cargos_imp", "cargos", mega.tabela(QStringLiteral("ado_int_funcao")),
                 QStringLiteral("fnc_st_alternativo"), QStringLiteral("fnc_st_descricao"), {}));
  out.triggers.push_back(codigoNome("tr_mega_verbas_imp", "fp_eventos",
                                    mega.tabela(QStringLiteral("ado_int_eventos")),
                                    QStringLiteral("eve_st_alternativo"), QStringLiteral("eve_st_descricao"),
                                    QStringLiteral("eve_st_natureza")));
}

}  // namespace

TObjetosIntegracao criarObjetosMega(const TLocalParceiro& mega) {
  TObjetosIntegracao out;
  montarStoredProceduresImportacao(out, mega);
  montarTriggersImportacao(out, mega);
  return out;
}

}  // namespace kelpo::core
