#include "core/schema/TriggersGerais.h"

#include "core/base/CodigosSistema.h"
#include "core/dictionary/SqlLiteral.h"
#include "core/schema/TriggersModelo.h"

#include <QHash>

namespace kelpo::core {

namespace {

// A movement's span in days, both ends included, and the leave days of the
// contract that contains a date (the first such contract of the person).
const char16_t* const kMovimentacoes =
    uR"(declare
v_p bigint;
v_c varchar(2);
v_s timestamp;
v_e timestamp;
v_c2 varchar(2);
v_s2 timestamp;
v_e2 timestamp;
v_car char(1);
v_susp char(1);
v_car2 char(1);
v_susp2 char(1);
v_contrato bigint;
v_rescisao timestamp;
v_qtd bigint;
v_recibos bigint;
v_espera bigint;
v_r record;
begin
if tg_op = 'INSERT' then
  v_p := new.idpessoa; v_c := new.codmovimentacao; v_s := new.datainicial; v_e := new.datafinal;
elsif tg_op = 'UPDATE' then
  v_p := old.idpessoa; v_c := new.codmovimentacao; v_s := new.datainicial; v_e := new.datafinal;
  v_c2 := old.codmovimentacao; v_s2 := old.datainicial; v_e2 := old.datafinal;
else
  v_p := old.idpessoa; v_c := old.codmovimentacao; v_s := old.datainicial; v_e := old.datafinal;
end if;
if tg_op = 'DELETE' then
  {{guarda}}
end if;
select caracteristica, caracsusp into strict v_car, v_susp from tabela_movimentacoes where codigo = v_c;
if tg_op = 'UPDATE' then
  select caracteristica, caracsusp into strict v_car2, v_susp2 from tabela_movimentacoes where codigo = v_c2;
end if;
-- The old leave leaves the contract it counted in.
if tg_op = 'UPDATE' and v_c2 <> v_c and v_susp2 = '1' and v_e2 is not null then
  v_contrato := null;
  select id into v_contrato from pessoas_contratos_trabalho where idpessoa = v_p
    and v_s2::date between datainicial::date
    and coalesce(datafinalprorrogacao, datafinal)::date + coalesce(diassuspensaocontratual, 0)::int
    order by id limit 1;
  if v_contrato is not null then
    update pessoas_contratos_trabalho
      set diassuspensaocontratual = greatest(coalesce(diassuspensaocontratual, 0) - (v_e2::date - v_s2::date + 1), 0)
      where id = v_contrato;
  end if;
end if;
if v_susp = '1' then
  v_contrato := null;
  select id into v_contrato from pessoas_contratos_trabalho where idpessoa = v_p
    and v_s::date between datainicial::date
    and coalesce(datafinalprorrogacao, datafinal)::date + coalesce(diassuspensaocontratual, 0)::int
    order by id limit 1;
  if v_contrato is not null then
    if tg_op = 'INSERT' and v_e is not null then
      update pessoas_contratos_trabalho
        set diassuspensaocontratual = greatest(coalesce(diassuspensaocontratual, 0) + (v_e::date - v_s::date + 1), 0)
        where id = v_contrato;
    elsif tg_op = 'UPDATE' and v_c2 <> v_c and v_e is not null then
      update pessoas_contratos_trabalho
        set diassuspensaocontratual = greatest(coalesce(diassuspensaocontratual, 0) + (v_e::date - v_s::date + 1), 0)
        where id = v_contrato;
    elsif tg_op = 'UPDATE' and v_c2 = v_c then
      update pessoas_contratos_trabalho
        set diassuspensaocontratual = greatest(coalesce(diassuspensaocontratual, 0)
          - coalesce((v_e2::date - v_s2::date + 1), 0) + coalesce((v_e::date - v_s::date + 1), 0), 0)
        where id = v_contrato;
    elsif tg_op = 'DELETE' and v_e is not null then
      update pessoas_contratos_trabalho
        set diassuspensaocontratual = greatest(coalesce(diassuspensaocontratual, 0) - (v_e::date - v_s::date + 1), 0)
        where id = v_contrato;
    end if;
  end if;
end if;
if tg_op <> 'DELETE' and v_car in ('R', 'T') then
  v_rescisao := case when v_e is null then v_s end;
  update pessoas set datarescisao = v_rescisao,
      inativo = case when v_e is not null and inativo = '1' then '0' else inativo end, origem_cadastro = null
    where id = v_p and (datarescisao is null or datarescisao <> coalesce(v_rescisao, '1899-12-30'::timestamp));
elsif (tg_op = 'DELETE' and v_car in ('R', 'T'))
    or (tg_op = 'UPDATE' and v_c2 <> v_c and v_car2 in ('R', 'T') and coalesce(v_car, ' ') not in ('R', 'T')) then
  update pessoas set datarescisao = null, origem_cadastro = null where id = v_p and datarescisao is not null;
else
  update pessoas set dataalteracao = kelpo_hoje() where id = v_p;
end if;
return null;
end;)";

// Of several teams of the department, the lowest id takes the person.
const char16_t* const kEquipeDaPessoa =
    uR"(select id into v_equipe from gpe_equipes where coddepartamento = {{departamento}} order by id limit 1;
if v_equipe is not null then
  delete from gpe_equipes_pessoas where idpessoa = {{pessoa}};
  insert into gpe_equipes_pessoas (idequipe, idpessoa) values (v_equipe, {{pessoa}});
elsif exists (select 1 from gpe_equipes_pessoas ep join gpe_equipes e on e.id = ep.idequipe
              where ep.idpessoa = {{pessoa}} and e.coddepartamento is not null) then
  delete from gpe_equipes_pessoas where idpessoa = {{pessoa}};
end if;)";

const char16_t* const kEquipesPorLinha =
    uR"(declare
v_equipe bigint;
begin
{{equipe}}
return null;
end;)";

// With the workflow integration the people of the statement are placed once
// it ends, in the order they were inserted.
const char16_t* const kEquipesPorComando =
    uR"(declare
v_equipe bigint;
v_p record;
begin
for v_p in select id, coddepartamento from pessoas_inseridas loop
  {{equipe}}
end loop;
return null;
end;)";

std::unique_ptr<TTrigger> equipesDepartamento() {
  const QString nome = QStringLiteral("tr_pessoas_equipes_depart");
  if (!integrarVOZ()) {
    return triggerDoModelo(
        nome, QStringLiteral("pessoas"), evAfter, acInsert, kEquipesPorLinha,
        {{"equipe", preencherModelo(kEquipeDaPessoa,
                                    {{"pessoa", "new.id"}, {"departamento", "new.coddepartamento"}})}});
  }
  auto t = triggerDoModelo(
      nome, QStringLiteral("pessoas"), evCompound, acInsert, kEquipesPorComando,
      {{"equipe",
        preencherModelo(kEquipeDaPessoa, {{"pessoa", "v_p.id"}, {"departamento", "v_p.coddepartamento"}})}});
  t->setReferencing({}, QStringLiteral("pessoas_inseridas"));
  return t;
}

const char16_t* const kRelatoriosCustomizados =
    uR"(declare
v_rotina varchar(100);
v_modulo varchar(100);
begin
if new.id is not null and new.tipo = '1' and new.sistema = '0' and nullif(trim(new.nomearquivo), '') is null
   and new.idgrupo <> -2 then
  v_rotina := left(trim(new.id::text), 100);
  v_modulo := coalesce(nullif(trim(new.modulo), ''), {{modulo_geral}});
  insert into grupos_acessos (idgrupo, rotina, acesso, operacao, codmodulo)
    select g.id, v_rotina, g.acessodefault, 'ACE', v_modulo from grupos_usuario g
    where not exists (select 1 from grupos_acessos a
                      where a.idgrupo = g.id and upper(a.codmodulo) = upper(v_modulo) and a.rotina = v_rotina);
end if;
return null;
end;)";

const char16_t* const kReintegracao =
    uR"(declare
v_r bigint;
v_p bigint;
v_mov bigint;
v_cod varchar(10) := 'X';
v_n int := 0;
begin
if tg_op = 'DELETE' then v_r := old.idrescisao; v_p := old.idpessoa;
else v_r := new.idrescisao; v_p := new.idpessoa; end if;
select idpessoasmovimentacoes into strict v_mov from rescisoes where id = v_r;
if tg_op <> 'DELETE' then
  update pessoas_movimentacoes set datafinal = new.dtefetivoretorno - interval '1 day' where id = v_mov;
  -- The first cancellation code this person has not used yet.
  while exists (select 1 from rescisoes where idpessoa = v_p and tiporescisao = v_cod) loop
    v_n := v_n + 1; v_cod := 'X' || v_n;
  end loop;
  update rescisoes set tiporescisao = v_cod where id = v_r;
else
  update pessoas_movimentacoes set datafinal = null where id = v_mov;
  if not exists (select 1 from rescisoes where idpessoa = v_p and tiporescisao = 'N') then
    update rescisoes set tiporescisao = 'N' where id = v_r;
  end if;
end if;
return null;
end;)";

const char16_t* const kGuardaProcesso =
    uR"(declare
v_qtd bigint;
v_recibos bigint;
v_espera bigint;
v_r record;
begin
{{guarda}}
return old;
end;)";

std::unique_ptr<TTrigger> guardaProcesso(const char* nome, const char* tabela) {
  return triggerDoModelo(QString::fromLatin1(nome), QString::fromLatin1(tabela), evBefore, acDelete,
                         kGuardaProcesso,
                         {{"guarda", guardaExclusaoESocial(QString::fromLatin1(tabela), false)}});
}

const char16_t* const kDataAlteracao =
    uR"(begin
new.dataalteracao := kelpo_hoje();
return new;
end;)";

std::unique_ptr<TTrigger> dataAlteracao(const char* nome, const char* tabela) {
  return triggerDoModelo(QString::fromLatin1(nome), QString::fromLatin1(tabela), evBefore,
                         acInsert | acUpdate, kDataAlteracao);
}

const char16_t* const kProfissionais =
    uR"(begin
update smt_profissionais set nome = new.nome, cpf = new.cpf, rg_numero = new.rg_numero, rg_orgao = new.rg_orgao,
  rg_dataemissao = new.rg_dataemissao, pis = new.pis, conselho_numero = new.conselho_numero,
  conselho_sigla = new.conselho_sigla, conselho_uf = new.conselho_uf
  where idpessoa = new.id;
return null;
end;)";

const char16_t* const kCessacoes =
    uR"(begin
if tg_op <> 'DELETE' then
  if not exists (select 1 from reativacoes where idcessacao = new.id) then
    update pessoas set datarescisao = new.datatermino, inativo = '1', dataalteracao = kelpo_hoje()
      where id = new.idpessoa;
  end if;
else
  update pessoas set datarescisao = null, inativo = '0', dataalteracao = kelpo_hoje() where id = old.idpessoa;
end if;
return null;
end;)";

const char16_t* const kCessaoMovimento =
    uR"(begin
if tg_op = 'DELETE' then
  insert into cessoes_movimentacoes_tmp (operacao, dataocrinicial, id, idpessoa, tipo, dataocorrencia, idcessaoinicio)
    values ('D', old.dataocorrencia, old.id, old.idpessoa, old.tipo, old.dataocorrencia, old.idcessaoinicio);
elsif tg_op = 'UPDATE' then
  insert into cessoes_movimentacoes_tmp (operacao, dataocrinicial, id, idpessoa, tipo, dataocorrencia, idcessaoinicio)
    values ('U', old.dataocorrencia, new.id, new.idpessoa, new.tipo, new.dataocorrencia, new.idcessaoinicio);
else
  insert into cessoes_movimentacoes_tmp (operacao, dataocrinicial, id, idpessoa, tipo, dataocorrencia, idcessaoinicio)
    values ('I', null, new.id, new.idpessoa, new.tipo, new.dataocorrencia, new.idcessaoinicio);
end if;
return null;
end;)";

const char16_t* const kReativacoes =
    uR"(declare
v_p bigint;
v_d timestamp;
begin
if tg_op <> 'DELETE' then
  update pessoas set datarescisao = null, inativo = '0', dataalteracao = kelpo_hoje()
    where id = (select idpessoa from cessacoes where id = new.idcessacao);
else
  select idpessoa, datatermino into strict v_p, v_d from cessacoes where id = old.idcessacao;
  update pessoas set datarescisao = v_d, inativo = '1', dataalteracao = kelpo_hoje() where id = v_p;
end if;
return null;
end;)";

// Reads the salary table of the position, which the positions and salaries
// module declares together with the function.
const char16_t* const kValidarTabelaInCargo =
    uR"(begin
if validarTabelaInCargo(new.codtabelasalario, new.codigo) = 0 then
  raise exception '-20001: Existe outra tabela salarial definida para este cargo na lotação de cargos por departamento';
end if;
return new;
end;)";

const char16_t* const kGuardaExclusao =
    uR"(select count(*), count(nullif(trim(recibo), '')),
    coalesce(sum(case when status_gerenciador = '1'
                        or (nullif(trim(protocolo), '') is not null and nullif(trim(recibo), '') is null
                            and coalesce(nullif(trim(codigo_retorno), ''), '101') = '101')
                      then 1 else 0 end), 0)
  into v_qtd, v_recibos, v_espera from esocial_protocolo
  where {{filtro}} and coalesce(tipo_informacao, ' ') <> 'EXC';
if v_recibos > 0 then raise exception '-20101: O registro não pode ser excluído pois já foi enviado para o eSocial.'; end if;
if v_espera > 0 then raise exception '-20102: O registro não pode ser excluído pois encontra-se em processamento pelo eSocial.'; end if;
{{staging}}delete from esocial_protocolo where {{filtro}};)";

// The staging table's name comes from the protocol row: only an existing
// table of this schema, quoted, is touched.
const char16_t* const kApagarStaging =
    uR"(if v_qtd > 0 then
  for v_r in select tabela_esocial, id_esocial from esocial_protocolo
      where {{filtro}} and upper(tabela_esocial) <> 'S-2230' and id_esocial > 0 loop
    if to_regclass(format('%I', lower(v_r.tabela_esocial))) is not null then
      execute format('delete from %I where kelpo_id = $1', lower(v_r.tabela_esocial)) using v_r.id_esocial;
    end if;
  end loop;
end if;
)";

}  // namespace

QString guardaExclusaoESocial(const QString& tabela, bool apagarStaging) {
  const QString filtro =
      QStringLiteral("tabela_kelpo = %1 and chave_kelpo = old.id::text").arg(sqlLiteral(tabela));
  return preencherModelo(
      kGuardaExclusao,
      {{"filtro", filtro},
       {"staging", apagarStaging ? preencherModelo(kApagarStaging, {{"filtro", filtro}}) : QString()}});
}

std::vector<std::unique_ptr<TTrigger>> criarTriggersGerais() {
  const int todos = acInsert | acUpdate | acDelete;
  std::vector<std::unique_ptr<TTrigger>> out;
  out.push_back(triggerDoModelo("pessoas_smt_profi_t", "pessoas", evAfter, acUpdate, kProfissionais));
  out.push_back(
      triggerDoModelo("tr_movimentacoes_colab_briud", "pessoas_movimentacoes", evAfter, todos, kMovimentacoes,
                      {{"guarda", guardaExclusaoESocial(QStringLiteral("pessoas_movimentacoes"), true)}}));
  out.push_back(triggerDoModelo("tr_cessacoes_ariud", "cessacoes", evAfter, todos, kCessacoes));
  out.push_back(triggerDoModelo("tr_cessao_movimento_ariud", "cessoes", evAfter, todos, kCessaoMovimento));
  out.push_back(triggerDoModelo("tr_reativacoes_ariud", "reativacoes", evAfter, todos, kReativacoes));
  out.push_back(equipesDepartamento());
  out.push_back(
      triggerDoModelo("tr_validarTabelaInCargo", "cargos", evBefore, acUpdate, kValidarTabelaInCargo));
  out.push_back(triggerDoModelo("tr_rel_customizados_ARIU", "relatorios", evAfter, acInsert | acUpdate,
                                kRelatoriosCustomizados, {{"modulo_geral", sqlLiteral(MODULO_GERAL)}}));
  out.push_back(triggerDoModelo("tr_reintegracao_ariud", "reintegracoes", evAfter, todos, kReintegracao));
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
  static const QHash<QString, TDependenciasTrigger> dependencias{
      {"pessoas_smt_profi_t", {.tabelas = {{"smt_profissionais", {}}}}},
      {"tr_movimentacoes_colab_briud",
       {.tabelas = {{"tabela_movimentacoes", {}},
                    {"pessoas_contratos_trabalho", {}},
                    {"esocial_protocolo", {}},
                    {"pessoas", {}}}}},
      {"tr_cessacoes_ariud", {.tabelas = {{"reativacoes", {}}, {"pessoas", {}}}}},
      {"tr_cessao_movimento_ariud", {.tabelas = {{"cessoes_movimentacoes_tmp", {}}}}},
      {"tr_reativacoes_ariud", {.tabelas = {{"cessacoes", {}}, {"pessoas", {}}}}},
      {"tr_pessoas_equipes_depart", {.tabelas = {{"gpe_equipes", {}}, {"gpe_equipes_pessoas", {}}}}},
      {"tr_rel_customizados_ariu", {.tabelas = {{"grupos_usuario", {}}, {"grupos_acessos", {}}}}},
      {"tr_reintegracao_ariud", {.tabelas = {{"rescisoes", {}}, {"pessoas_movimentacoes", {}}}}},
      {"tr_processos_trabalhistas_bd", {.tabelas = {{"esocial_protocolo", {}}}}},
      {"tr_processos_pagamentos_bd", {.tabelas = {{"esocial_protocolo", {}}}}},
      {"tr_processos_consolid_bd", {.tabelas = {{"esocial_protocolo", {}}}}},
      // The position check needs the salary-table column and the function of
      // the positions and salaries module.
      {"tr_validartabelaincargo",
       {.tabelas = {{"cargos", {"codTabelaSalario"}}}, .rotinas = {"validarTabelaInCargo"}}},
  };
  for (auto& t : criarTriggersGerais()) {
    if (!db.getTabela(t->getTabela())) continue;
    if (declaraDependencias(db, dependencias.value(t->getNomeTrigger().toLower())))
      db.addTrigger(std::move(t));
  }
}

}  // namespace kelpo::core
