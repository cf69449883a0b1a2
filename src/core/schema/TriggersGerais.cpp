#include "core/schema/TriggersGerais.h"

#include "core/base/CodigosSistema.h"
#include "core/dictionary/SqlLiteral.h"

#include <QHash>

namespace kelpo::core {

namespace {

std::unique_ptr<TTrigger> trigger(const char* nome, const char* tabela, TEvento evento, TAcao acao,
                                  std::initializer_list<QString> linhas) {
  auto t = std::make_unique<TTrigger>(QString::fromLatin1(nome), QString::fromLatin1(tabela), evento, acao);
  for (const QString& l : linhas) t->addSQL(l);
  return t;
}

void adicionar(TTrigger& t, const QStringList& linhas) {
  for (const QString& l : linhas) t.addSQL(l);
}

// A movement's span in days, both ends included.
QString span(const QString& inicio, const QString& fim) {
  return QStringLiteral("(%2::date - %1::date + 1)").arg(inicio, fim);
}

// The first contract of the person that contains the date.
QString contratoQueContem(const QString& data) {
  return QStringLiteral(
             "select id into v_contrato from pessoas_contratos_trabalho where idpessoa = v_p and %1::date "
             "between "
             "datainicial::date and coalesce(datafinalprorrogacao, datafinal)::date + "
             "coalesce(diassuspensaocontratual, 0)::int order by id limit 1;")
      .arg(data);
}

QString somarDias(const QString& expressao) {
  return QStringLiteral(
             "update pessoas_contratos_trabalho set diassuspensaocontratual = greatest(%1, 0) where id = "
             "v_contrato;")
      .arg(expressao);
}

std::unique_ptr<TTrigger> movimentacoes() {
  auto t = trigger(
      "tr_movimentacoes_colab_briud", "pessoas_movimentacoes", evAfter, acInsert | acUpdate | acDelete,
      {"declare",
       "v_p bigint;",
       "v_c varchar(2);",
       "v_s timestamp;",
       "v_e timestamp;",
       "v_c2 varchar(2);",
       "v_s2 timestamp;",
       "v_e2 timestamp;",
       "v_car char(1);",
       "v_susp char(1);",
       "v_car2 char(1);",
       "v_susp2 char(1);",
       "v_contrato bigint;",
       "v_rescisao timestamp;",
       "v_qtd bigint;",
       "v_recibos bigint;",
       "v_espera bigint;",
       "v_r record;",
       "begin",
       "if tg_op = 'INSERT' then",
       "  v_p := new.idpessoa; v_c := new.codmovimentacao; v_s := new.datainicial; v_e := new.datafinal;",
       "elsif tg_op = 'UPDATE' then",
       "  v_p := old.idpessoa; v_c := new.codmovimentacao; v_s := new.datainicial; v_e := new.datafinal;",
       "  v_c2 := old.codmovimentacao; v_s2 := old.datainicial; v_e2 := old.datafinal;",
       "else",
       "  v_p := old.idpessoa; v_c := old.codmovimentacao; v_s := old.datainicial; v_e := old.datafinal;",
       "end if;",
       "if tg_op = 'DELETE' then"});
  adicionar(*t, guardaExclusaoESocial(QStringLiteral("pessoas_movimentacoes"), true));
  adicionar(
      *t,
      {QStringLiteral("end if;"),
       QStringLiteral("select caracteristica, caracsusp into strict v_car, v_susp from tabela_movimentacoes "
                      "where codigo = v_c;"),
       QStringLiteral("if tg_op = 'UPDATE' then"),
       QStringLiteral("  select caracteristica, caracsusp into strict v_car2, v_susp2 from "
                      "tabela_movimentacoes where codigo = v_c2;"),
       QStringLiteral("end if;"),
       // The old leave leaves the contract it counted in.
       QStringLiteral("if tg_op = 'UPDATE' and v_c2 <> v_c and v_susp2 = '1' and v_e2 is not null then"),
       QStringLiteral("  v_contrato := null; ") + contratoQueContem("v_s2"),
       QStringLiteral("  if v_contrato is not null then ") +
           somarDias("coalesce(diassuspensaocontratual, 0) - " + span("v_s2", "v_e2")) + " end if;",
       QStringLiteral("end if;"), QStringLiteral("if v_susp = '1' then"),
       QStringLiteral("  v_contrato := null; ") + contratoQueContem("v_s"),
       QStringLiteral("  if v_contrato is not null then"),
       QStringLiteral("    if tg_op = 'INSERT' and v_e is not null then ") +
           somarDias("coalesce(diassuspensaocontratual, 0) + " + span("v_s", "v_e")),
       QStringLiteral("    elsif tg_op = 'UPDATE' and v_c2 <> v_c and v_e is not null then ") +
           somarDias("coalesce(diassuspensaocontratual, 0) + " + span("v_s", "v_e")),
       QStringLiteral("    elsif tg_op = 'UPDATE' and v_c2 = v_c then ") +
           somarDias("coalesce(diassuspensaocontratual, 0) - coalesce(" + span("v_s2", "v_e2") +
                     ", 0) + coalesce(" + span("v_s", "v_e") + ", 0)"),
       QStringLiteral("    elsif tg_op = 'DELETE' and v_e is not null then ") +
           somarDias("coalesce(diassuspensaocontratual, 0) - " + span("v_s", "v_e")),
       QStringLiteral("    end if;"), QStringLiteral("  end if;"), QStringLiteral("end if;"),
       QStringLiteral("if tg_op <> 'DELETE' and v_car in ('R', 'T') then"),
       QStringLiteral("  v_rescisao := case when v_e is null then v_s end;"),
       QStringLiteral("  update pessoas set datarescisao = v_rescisao, inativo = case when v_e is not null "
                      "and inativo = '1' then '0' else inativo end, origem_cadastro = null where id = v_p "
                      "and (datarescisao is null or datarescisao <> coalesce(v_rescisao, "
                      "'1899-12-30'::timestamp));"),
       QStringLiteral("elsif (tg_op = 'DELETE' and v_car in ('R', 'T')) or (tg_op = 'UPDATE' and v_c2 <> "
                      "v_c and v_car2 in ('R', 'T') and coalesce(v_car, ' ') not in ('R', 'T')) then"),
       QStringLiteral("  update pessoas set datarescisao = null, origem_cadastro = null where id = v_p and "
                      "datarescisao is not null;"),
       QStringLiteral("else"),
       QStringLiteral("  update pessoas set dataalteracao = current_date where id = v_p;"),
       QStringLiteral("end if;"), QStringLiteral("return null;"), QStringLiteral("end;")});
  return t;
}

// Of several teams of the department, the lowest id takes the person.
QStringList equipeDaPessoa(const QString& pessoa, const QString& departamento) {
  return {QStringLiteral("select id into v_equipe from gpe_equipes where coddepartamento = %1 order by id "
                         "limit 1;")
              .arg(departamento),
          QStringLiteral("if v_equipe is not null then"),
          QStringLiteral("  delete from gpe_equipes_pessoas where idpessoa = %1;").arg(pessoa),
          QStringLiteral("  insert into gpe_equipes_pessoas (idequipe, idpessoa) values (v_equipe, %1);")
              .arg(pessoa),
          QStringLiteral("elsif exists (select 1 from gpe_equipes_pessoas ep join gpe_equipes e on e.id = "
                         "ep.idequipe where ep.idpessoa = %1 and e.coddepartamento is not null) then")
              .arg(pessoa),
          QStringLiteral("  delete from gpe_equipes_pessoas where idpessoa = %1;").arg(pessoa),
          QStringLiteral("end if;")};
}

std::unique_ptr<TTrigger> equipesDepartamento() {
  if (!integrarVOZ()) {
    auto t = trigger("tr_pessoas_equipes_depart", "pessoas", evAfter, acInsert,
                     {"declare", "v_equipe bigint;", "begin"});
    adicionar(*t, equipeDaPessoa("new.id", "new.coddepartamento"));
    adicionar(*t, {"return null;", "end;"});
    return t;
  }
  // With the workflow integration the people of the statement are placed
  // once it ends, in the order they were inserted.
  auto t = std::make_unique<TTrigger>(QStringLiteral("tr_pessoas_equipes_depart"), QStringLiteral("pessoas"),
                                      evCompound, acInsert);
  t->setReferencing({}, QStringLiteral("pessoas_inseridas"));
  adicionar(*t, {"declare", "v_equipe bigint;", "v_p record;", "begin",
                 "for v_p in select id, coddepartamento from pessoas_inseridas loop"});
  for (const QString& l : equipeDaPessoa("v_p.id", "v_p.coddepartamento")) t->addSQL("  " + l);
  adicionar(*t, {"end loop;", "return null;", "end;"});
  return t;
}

std::unique_ptr<TTrigger> relatoriosCustomizados() {
  return trigger(
      "tr_rel_customizados_ARIU", "relatorios", evAfter, acInsert | acUpdate,
      {"declare", "v_rotina varchar(100);", "v_modulo varchar(100);", "begin",
       "if new.id is not null and new.tipo = '1' and new.sistema = '0' and nullif(trim(new.nomearquivo), '') "
       "is "
       "null and new.idgrupo <> -2 then",
       "  v_rotina := left(trim(new.id::text), 100);",
       QStringLiteral("  v_modulo := coalesce(nullif(trim(new.modulo), ''), %1);")
           .arg(sqlLiteral(MODULO_GERAL)),
       "  insert into grupos_acessos (idgrupo, rotina, acesso, operacao, codmodulo) select g.id, v_rotina, "
       "g.acessodefault, 'ACE', v_modulo from grupos_usuario g where not exists (select 1 from "
       "grupos_acessos a "
       "where a.idgrupo = g.id and upper(a.codmodulo) = upper(v_modulo) and a.rotina = v_rotina);",
       "end if;", "return null;", "end;"});
}

std::unique_ptr<TTrigger> reintegracao() {
  return trigger(
      "tr_reintegracao_ariud", "reintegracoes", evAfter, acInsert | acUpdate | acDelete,
      {"declare", "v_r bigint;", "v_p bigint;", "v_mov bigint;", "v_cod varchar(10) := 'X';", "v_n int := 0;",
       "begin", "if tg_op = 'DELETE' then v_r := old.idrescisao; v_p := old.idpessoa;",
       "else v_r := new.idrescisao; v_p := new.idpessoa; end if;",
       "select idpessoasmovimentacoes into strict v_mov from rescisoes where id = v_r;",
       "if tg_op <> 'DELETE' then",
       "  update pessoas_movimentacoes set datafinal = new.dtefetivoretorno - interval '1 day' where id = "
       "v_mov;",
       // The first cancellation code this person has not used yet.
       "  while exists (select 1 from rescisoes where idpessoa = v_p and tiporescisao = v_cod) loop",
       "    v_n := v_n + 1; v_cod := 'X' || v_n;", "  end loop;",
       "  update rescisoes set tiporescisao = v_cod where id = v_r;", "else",
       "  update pessoas_movimentacoes set datafinal = null where id = v_mov;",
       "  if not exists (select 1 from rescisoes where idpessoa = v_p and tiporescisao = 'N') then",
       "    update rescisoes set tiporescisao = 'N' where id = v_r;", "  end if;", "end if;", "return null;",
       "end;"});
}

std::unique_ptr<TTrigger> guardaProcesso(const char* nome, const char* tabela) {
  auto t =
      trigger(nome, tabela, evBefore, acDelete,
              {"declare", "v_qtd bigint;", "v_recibos bigint;", "v_espera bigint;", "v_r record;", "begin"});
  adicionar(*t, guardaExclusaoESocial(QString::fromLatin1(tabela), false));
  adicionar(*t, {QStringLiteral("return old;"), QStringLiteral("end;")});
  return t;
}

std::unique_ptr<TTrigger> dataAlteracao(const char* nome, const char* tabela) {
  return trigger(nome, tabela, evBefore, acInsert | acUpdate,
                 {"begin", "new.dataalteracao := current_date;", "return new;", "end;"});
}

}  // namespace

QStringList guardaExclusaoESocial(const QString& tabela, bool apagarStaging) {
  const QString filtro =
      QStringLiteral("tabela_kelpo = %1 and chave_kelpo = old.id::text").arg(sqlLiteral(tabela));
  QStringList out{
      QStringLiteral(
          "select count(*), count(nullif(trim(recibo), '')), coalesce(sum(case when status_gerenciador = '1' "
          "or "
          "(nullif(trim(protocolo), '') is not null and nullif(trim(recibo), '') is null and "
          "coalesce(nullif(trim(codigo_retorno), ''), '101') = '101') then 1 else 0 end), 0) into v_qtd, "
          "v_recibos, v_espera from esocial_protocolo where %1 and coalesce(tipo_informacao, ' ') <> 'EXC';")
          .arg(filtro),
      QStringLiteral(
          "if v_recibos > 0 then raise exception '-20101: O registro não pode ser excluído pois já foi "
          "enviado para o eSocial.'; end if;"),
      QStringLiteral("if v_espera > 0 then raise exception '-20102: O registro não pode ser excluído pois "
                     "encontra-se em processamento pelo eSocial.'; end if;")};
  if (apagarStaging) {
    // The staging table's name comes from the protocol row: only an existing
    // table of this schema, quoted, is touched.
    out << QStringLiteral("if v_qtd > 0 then")
        << QStringLiteral(
               "  for v_r in select tabela_esocial, id_esocial from esocial_protocolo where %1 and "
               "upper(tabela_esocial) <> 'S-2230' and id_esocial > 0 loop")
               .arg(filtro)
        << QStringLiteral("    if to_regclass(format('%I', lower(v_r.tabela_esocial))) is not null then")
        << QStringLiteral(
               "      execute format('delete from %I where kelpo_id = $1', lower(v_r.tabela_esocial)) "
               "using v_r.id_esocial;")
        << QStringLiteral("    end if;") << QStringLiteral("  end loop;") << QStringLiteral("end if;");
  }
  out << QStringLiteral("delete from esocial_protocolo where %1;").arg(filtro);
  return out;
}

std::vector<std::unique_ptr<TTrigger>> criarTriggersGerais() {
  std::vector<std::unique_ptr<TTrigger>> out;
  out.push_back(
      trigger("pessoas_smt_profi_t", "pessoas", evAfter, acUpdate,
              {"begin",
               "update smt_profissionais set nome = new.nome, cpf = new.cpf, rg_numero = new.rg_numero, "
               "rg_orgao = new.rg_orgao, rg_dataemissao = new.rg_dataemissao, pis = new.pis, "
               "conselho_numero = new.conselho_numero, conselho_sigla = new.conselho_sigla, conselho_uf = "
               "new.conselho_uf where idpessoa = new.id;",
               "return null;", "end;"}));
  out.push_back(movimentacoes());
  out.push_back(trigger(
      "tr_cessacoes_ariud", "cessacoes", evAfter, acInsert | acUpdate | acDelete,
      {"begin", "if tg_op <> 'DELETE' then",
       "  if not exists (select 1 from reativacoes where idcessacao = new.id) then",
       "    update pessoas set datarescisao = new.datatermino, inativo = '1', dataalteracao = current_date "
       "where id "
       "= new.idpessoa;",
       "  end if;", "else",
       "  update pessoas set datarescisao = null, inativo = '0', dataalteracao = current_date where id = "
       "old.idpessoa;",
       "end if;", "return null;", "end;"}));
  out.push_back(trigger(
      "tr_cessao_movimento_ariud", "cessoes", evAfter, acInsert | acUpdate | acDelete,
      {"begin", "if tg_op = 'DELETE' then",
       "  insert into cessoes_movimentacoes_tmp (operacao, dataocrinicial, id, idpessoa, tipo, "
       "dataocorrencia, "
       "idcessaoinicio) values ('D', old.dataocorrencia, old.id, old.idpessoa, old.tipo, old.dataocorrencia, "
       "old.idcessaoinicio);",
       "elsif tg_op = 'UPDATE' then",
       "  insert into cessoes_movimentacoes_tmp (operacao, dataocrinicial, id, idpessoa, tipo, "
       "dataocorrencia, "
       "idcessaoinicio) values ('U', old.dataocorrencia, new.id, new.idpessoa, new.tipo, new.dataocorrencia, "
       "new.idcessaoinicio);",
       "else",
       "  insert into cessoes_movimentacoes_tmp (operacao, dataocrinicial, id, idpessoa, tipo, "
       "dataocorrencia, "
       "idcessaoinicio) values ('I', null, new.id, new.idpessoa, new.tipo, new.dataocorrencia, "
       "new.idcessaoinicio);",
       "end if;", "return null;", "end;"}));
  out.push_back(trigger(
      "tr_reativacoes_ariud", "reativacoes", evAfter, acInsert | acUpdate | acDelete,
      {"declare", "v_p bigint;", "v_d timestamp;", "begin", "if tg_op <> 'DELETE' then",
       "  update pessoas set datarescisao = null, inativo = '0', dataalteracao = current_date where id = "
       "(select "
       "idpessoa from cessacoes where id = new.idcessacao);",
       "else",
       "  select idpessoa, datatermino into strict v_p, v_d from cessacoes where id = old.idcessacao;",
       "  update pessoas set datarescisao = v_d, inativo = '1', dataalteracao = current_date where id = v_p;",
       "end if;", "return null;", "end;"}));
  out.push_back(equipesDepartamento());
  out.push_back(
      trigger("tr_validarTabelaInCargo", "cargos", evBefore, acUpdate,
              {"begin", "if validarTabelaInCargo(new.codtabelasalario, new.codigo) = 0 then",
               "  raise exception '-20001: Existe outra tabela salarial definida para este cargo na lotação "
               "de cargos por departamento';",
               "end if;", "return new;", "end;"}));
  out.push_back(relatoriosCustomizados());
  out.push_back(reintegracao());
  out.push_back(guardaProcesso("tr_processos_trabalhistas_bd", "processos_trabalhistas"));
  out.push_back(guardaProcesso("tr_processos_pagamentos_bd", "processos_pagamentos"));
  out.push_back(guardaProcesso("tr_processos_consolid_bd", "processos_consolidacoes"));
  out.push_back(dataAlteracao("tr_departamentos_briu", "departamentos"));
  out.push_back(dataAlteracao("tr_horariotrabalho_briu", "horariotrabalho"));
  out.push_back(dataAlteracao("tr_pt_escalas_briu", "pt_escalas"));
  out.push_back(dataAlteracao("tr_pt_pes_escalas_briu", "pt_pessoas_escalas"));
  out.push_back(dataAlteracao("tr_pessoas_movimentacoes_briu", "pessoas_movimentacoes"));
  return out;
}

void montarTriggers(TDatabase& db) {
  // Tables each trigger reads or writes besides its own: a trigger whose
  // tables are not all declared would fail every write to its table.
  static const QHash<QString, QStringList> outras{
      {"pessoas_smt_profi_t", {"smt_profissionais"}},
      {"tr_movimentacoes_colab_briud",
       {"tabela_movimentacoes", "pessoas_contratos_trabalho", "esocial_protocolo", "pessoas"}},
      {"tr_cessacoes_ariud", {"reativacoes", "pessoas"}},
      {"tr_cessao_movimento_ariud", {"cessoes_movimentacoes_tmp"}},
      {"tr_reativacoes_ariud", {"cessacoes", "pessoas"}},
      {"tr_pessoas_equipes_depart", {"gpe_equipes", "gpe_equipes_pessoas"}},
      {"tr_rel_customizados_ariu", {"grupos_usuario", "grupos_acessos"}},
      {"tr_reintegracao_ariud", {"rescisoes", "pessoas_movimentacoes"}},
      {"tr_processos_trabalhistas_bd", {"esocial_protocolo"}},
      {"tr_processos_pagamentos_bd", {"esocial_protocolo"}},
      {"tr_processos_consolid_bd", {"esocial_protocolo"}},
  };
  for (auto& t : criarTriggersGerais()) {
    bool declaradas = db.getTabela(t->getTabela()) != nullptr;
    for (const QString& nome : outras.value(t->getNomeTrigger().toLower()))
      declaradas = declaradas && db.getTabela(nome) != nullptr;
    if (declaradas) db.addTrigger(std::move(t));
  }
}

}  // namespace kelpo::core
