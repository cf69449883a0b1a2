// RFM follows positions, persons and leaves through four procedures that
// write its `funcao` and `pessoal` tables.
#include "core/schema/ObjetosIntegracao.h"

namespace kelpo::core {

namespace {

std::unique_ptr<TStoredProcedure> procedure(const char* nome, std::initializer_list<const char*> parametros) {
  auto p = std::make_unique<TStoredProcedure>(QString::fromLatin1(nome), true);
  for (const char* l : parametros) p->addParametros(QString::fromLatin1(l));
  return p;
}

// Without a link the partner cannot be reached: say so instead of writing
// somewhere else.
void semLink(TStoredMethod& p) {
  p.addSQL(QStringLiteral(
      "raise exception 'Integração RFM: o link do RFM (nomeDblinkIntegracaoRFM) não está configurado.';"));
}

void montarStoredProceduresImportacaoRFM(TObjetosIntegracao& out, const TLocalParceiro& rfm) {
  const QString funcao = rfm.tabela(QStringLiteral("funcao"));
  const QString pessoal = rfm.tabela(QStringLiteral("pessoal"));
  const bool ok = !rfm.link.trimmed().isEmpty();

  auto cargos = procedure("sp_rfm_cargos_imp", {"op char, ", "cod numeric, ", "nome cargos.nome%type"});
  if (!ok)
    semLink(*cargos);
  else {
    cargos->addSQL(QStringLiteral("if op = 'I' then"));
    cargos->addSQL(QStringLiteral("  insert into %1 (funcod, fundescr) values (cod, nome);").arg(funcao));
    cargos->addSQL(QStringLiteral("elsif op = 'U' then"));
    cargos->addSQL(QStringLiteral("  update %1 set fundescr = nome where funcod = cod;").arg(funcao));
    cargos->addSQL(QStringLiteral("end if;"));
  }
  out.procedures.push_back(std::move(cargos));

  auto pessoas = procedure(
      "sp_rfm_pessoas_imp",
      {"op char, ", "emp numeric, ", "codigo numeric, ", "nome varchar, ", "dtadmissao oracle.date, ",
       "codcargo numeric, ", "coddepartamento numeric, ", "dtnascimento oracle.date, ", "garagem numeric, ",
       "end_logradouro varchar, ", "end_complemento varchar, ", "fone varchar, ", "cpf varchar, ",
       "rg_numero numeric, ", "rg_dtemissao oracle.date, ", "ctps_numero numeric, ",
       "dtrescisao oracle.date, ", "cnh_numero numeric, ", "vativo varchar"});
  if (!ok)
    semLink(*pessoas);
  else {
    const QString inserir =
        QStringLiteral(
            "insert into %1 (empcod, pesmatr, pesnome, pesdataadm, funcod, depcod, pesdatanasc, garcod, "
            "pesendereco, pescomplem, pesfone, pescpf, pesrg, pesrgdataexp, pescartprof, pesdatadem, pescnh, "
            "ativo) values (emp, codigo, nome, dtadmissao, codcargo, coddepartamento, dtnascimento, garagem, "
            "end_logradouro, end_complemento, fone, cpf, rg_numero, rg_dtemissao, ctps_numero, dtrescisao, "
            "cnh_numero, vativo);")
            .arg(pessoal);
    pessoas->addSQL(QStringLiteral("if op = 'I' then"));
    pessoas->addSQL(QStringLiteral("  ") + inserir);
    pessoas->addSQL(QStringLiteral("elsif op = 'U' then"));
    pessoas->addSQL(
        QStringLiteral("  if exists (select 1 from %1 where empcod = emp and pesmatr = codigo) then")
            .arg(pessoal));
    pessoas->addSQL(
        QStringLiteral(
            "    update %1 set pesnome = nome, pesdataadm = dtadmissao, funcod = codcargo, depcod = "
            "coddepartamento, pesdatanasc = dtnascimento, garcod = garagem, pesendereco = "
            "end_logradouro, pescomplem = end_complemento, pesfone = fone, pescpf = cpf, pesrg = "
            "rg_numero, pesrgdataexp = rg_dtemissao, pescartprof = ctps_numero, pesdatadem = "
            "dtrescisao, pescnh = cnh_numero, ativo = vativo where empcod = emp and pesmatr = codigo;")
            .arg(pessoal));
    pessoas->addSQL(QStringLiteral("  else"));
    pessoas->addSQL(QStringLiteral("    ") + inserir);
    pessoas->addSQL(QStringLiteral("  end if;"));
    pessoas->addSQL(QStringLiteral("end if;"));
  }
  out.procedures.push_back(std::move(pessoas));

  auto afast = procedure("sp_rfm_pessoas_afast", {"hierarquia numeric, ", "codigo numeric, ",
                                                  "dataIni oracle.date, ", "dataFim oracle.date"});
  if (!ok)
    semLink(*afast);
  else
    afast->addSQL(
        QStringLiteral("update %1 set dataInativoIni = dataIni, dataInativoFim = dataFim where empcod = "
                       "hierarquia and pesmatr = codigo;")
            .arg(pessoal));
  out.procedures.push_back(std::move(afast));

  // A missing row raises no-data, as a single-row read does.
  auto inicio = procedure("sp_rfm_getDataAfastIni",
                          {"hierarquia numeric, ", "codigo numeric, ", "out dataIni oracle.date"});
  if (!ok)
    semLink(*inicio);
  else
    inicio->addSQL(
        QStringLiteral(
            "select dataInativoIni into strict dataIni from %1 where empcod = hierarquia and pesmatr "
            "= codigo;")
            .arg(pessoal));
  out.procedures.push_back(std::move(inicio));
}

std::unique_ptr<TTrigger> trigger(const char* nome, const char* tabela, TEvento evento, TAcao acao,
                                  std::initializer_list<const char*> linhas) {
  auto t = std::make_unique<TTrigger>(QString::fromLatin1(nome), QString::fromLatin1(tabela), evento, acao);
  for (const char* l : linhas) t->addSQL(QString::fromUtf8(l));
  return t;
}

// A code or number kept as text, as a number; empty is null.
#define NUMERO(x) "nullif(trim(" x "::text), '')::numeric"

void montarTriggersImportacaoRFM(TObjetosIntegracao& out) {
  out.triggers.push_back(
      trigger("tr_rfm_cargos_imp", "cargos", evAfter, acInsert | acUpdate,
              {"begin", "if tg_op = 'INSERT' then",
               "  call sp_rfm_cargos_imp('I', " NUMERO("new.codigo") ", new.nome);", "else",
               "  call sp_rfm_cargos_imp('U', " NUMERO("new.codigo") ", new.nome);", "end if;",
               "return null;", "end;"}));

  out.triggers.push_back(trigger(
      "tr_rfm_pessoas_imp", "pessoas", evAfter, acInsert | acUpdate,
      {"declare", "v_dep numeric;", "v_emp numeric;", "v_ativo varchar(5);", "v_op char(1);", "begin",
       "if nullif(trim(new.coddepartamento::text), '') is null or nullif(trim(new.codhierarquia::text), '') "
       "is "
       "null then",
       "  return null;", "end if;",
       "select coalesce(" NUMERO("int_codprojeto") ", 0) into strict v_dep from departamentos where codigo = "
                                                   "new.coddepartamento;",
       "select coalesce(" NUMERO("ctb_codempresa") ", 1) into strict v_emp from hierarquias where codigo = "
                                                   "new.codhierarquia;",
       "v_ativo := case when new.inativo::text = '1' then 'False' else 'True' end;",
       "if coalesce(new.tipopessoa, ' ') not in ('C', 'R') then",
       "  v_op := case when tg_op = 'INSERT' then 'I' else 'U' end;",
       "  call sp_rfm_pessoas_imp(v_op, v_emp, " NUMERO(
           "new.codigo") ", substr(new.nome, 1, 40), "
                         "new.dataadmissao, " NUMERO(
                             "new.codcargo") ", v_dep, "
                                             "new."
                                             "datanascimento, "
                                             "1, "
                                             "substr(new.end_"
                                             "logradouro, 1, "
                                             "40), "
                                             "substr(new.end_"
                                             "complemento, 1, "
                                             "40), "
                                             "concat(new.fone_"
                                             "ddd, ' ', "
                                             "new.fone_numero), "
                                             "new.cpf, "
                                             "nullif(regexp_"
                                             "replace(new.rg_"
                                             "numero::text, "
                                             "'[^0-9]', '', "
                                             "'g'), "
                                             "'')::numeric, "
                                             "new.rg_"
                                             "dataemissao,"
                                             " " NUMERO(
                                                 "new."
                                                 "ctps_"
                                                 "numero") ", new.datarescisao, " NUMERO("new."
                                                                                         "habilitacao_"
                                                                                         "numero") ", "
                                                                                                   "v_"
                                                                                                   "ativ"
                                                                                                   "o);",
       "end if;", "return null;", "end;"}));

  out.triggers.push_back(trigger(
      "tr_rfm_afastamentos", "pessoas_movimentacoes", evAfter, acInsert | acUpdate | acDelete,
      {"declare",
       "v_codigos tlistsefip := array['O1', 'O2', 'P1', 'P3', 'W', 'Q1', 'Q2', 'Q3', 'Q4', 'Q5', 'Q6', 'R', "
       "'X', "
       "'Y'];",
       "v_idpessoa bigint;",
       "v_codmov text;",
       "v_codpessoa numeric;",
       "v_emp numeric;",
       "v_informa boolean;",
       "v_inicio oracle.date;",
       "begin",
       "if tg_op = 'DELETE' then",
       "  v_idpessoa := old.idpessoa; v_codmov := old.codmovimentacao;",
       "else",
       "  v_idpessoa := new.idpessoa; v_codmov := new.codmovimentacao;",
       "end if;",
       "select " NUMERO("p.codigo") ", coalesce(" NUMERO(
           "h.ctb_codempresa") ", 1) into strict v_codpessoa, v_emp "
                               "from pessoas p join hierarquias h on h.codigo = p.codhierarquia where p.id = "
                               "v_idpessoa;",
       "v_informa := exists (select 1 from tabela_movimentacoes where codigo = v_codmov and codsefip = "
       "any(v_codigos));",
       "if v_informa or tg_op = 'UPDATE' then",
       "  call sp_rfm_getDataAfastIni(v_emp, v_codpessoa, v_inicio);",
       "end if;",
       "if tg_op = 'INSERT' then",
       "  if v_informa and (v_inicio is null or v_inicio <= new.datainicial) then",
       "    call sp_rfm_pessoas_afast(v_emp, v_codpessoa, new.datainicial, new.datafinal);",
       "  end if;",
       "elsif tg_op = 'UPDATE' then",
       "  if v_inicio is null or v_inicio = old.datainicial then",
       "    if v_informa then",
       "      call sp_rfm_pessoas_afast(v_emp, v_codpessoa, new.datainicial, new.datafinal);",
       "    else",
       "      call sp_rfm_pessoas_afast(v_emp, v_codpessoa, null, null);",
       "    end if;",
       "  end if;",
       "elsif v_informa then",
       "  call sp_rfm_pessoas_afast(v_emp, v_codpessoa, null, null);",
       "end if;",
       "return null;",
       "exception when no_data_found then",
       "  return null;",
       "end;"}));
}

#undef NUMERO

}  // namespace

TObjetosIntegracao criarObjetosRFM(const TLocalParceiro& rfm) {
  TObjetosIntegracao out;
  montarStoredProceduresImportacaoRFM(out, rfm);
  montarTriggersImportacaoRFM(out);
  return out;
}

}  // namespace kelpo::core
